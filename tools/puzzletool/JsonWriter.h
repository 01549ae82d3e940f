#pragma once
// A small JSON writer that keeps keys in the order they are written (so the output of `info` reads
// in a fixed, documented order) and indents by two blanks. A container opened as compact is written
// on one line, with everything inside it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class JsonWriter {
public:
    void BeginObject(bool compact = false);
    void EndObject();
    void BeginArray(bool compact = false);
    void EndArray();

    // The key of the next value inside an object.
    JsonWriter& Key(const QString& key);
    void String(const QString& value);
    void Int(qint64 value);
    void Bool(bool value);
    void Null();

    // Shorthands for a key and its value.
    void Field(const QString& key, const QString& value) { Key(key).String(value); }
    void Field(const QString& key, const char* value) { Key(key).String(QString::fromUtf8(value)); }
    void Field(const QString& key, qint64 value) { Key(key).Int(value); }
    void Field(const QString& key, int value) { Key(key).Int(value); }
    void Field(const QString& key, bool value) { Key(key).Bool(value); }
    void StringArray(const QString& key, const QStringList& values, bool compact = false);

    // The document written so far, ending in a line feed once the outermost container is closed.
    QByteArray Data() const { return out_; }

    static QByteArray Quote(const QString& s);

private:
    struct Level {
        bool object;
        bool compact;
        bool empty = true;
    };
    void BeforeValue();
    void Close(bool object);
    void NewLine();

    QByteArray out_;
    std::vector<Level> stack_;
    bool haveKey_ = false;
};
