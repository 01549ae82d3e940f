/*
 * Builds JSON text in one buffer while the caller names keys, opens containers and adds values. A
 * stack with a level for each open container records whether it is an object, compact or still
 * empty, and haveKey_ marks a key that waits for its value. Key and BeforeValue place commas and
 * line breaks from this state. Calls in a wrong order throw std::logic_error.
 */
#include "JsonWriter.h"

#include <stdexcept>

QByteArray JsonWriter::Quote(const QString& s) {
    QByteArray out;
    out.reserve(s.size() + 2);
    out.append('"');
    const QByteArray utf8 = s.toUtf8();
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                static const char hex[] = "0123456789abcdef";
                out.append("\\u00");
                out.append(hex[c >> 4]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
    return out;
}

void JsonWriter::NewLine() {
    out_.append('\n');
    out_.append(QByteArray(qsizetype(stack_.size()) * 2, ' '));
}

void JsonWriter::BeforeValue() {
    if (stack_.empty()) {
        if (!out_.isEmpty())
            throw std::logic_error("JsonWriter: a second top-level value");
        return;
    }
    Level& level = stack_.back();
    if (level.object) {
        if (!haveKey_)
            throw std::logic_error("JsonWriter: a value without a key");
        haveKey_ = false;
        return; // Key() has written the separator already
    }
    // The comma goes before each item except the first, so none trails: a compact array of 1 and 2
    // reads [1, 2].
    if (!level.empty)
        out_.append(level.compact ? ", " : ",");
    if (!level.compact)
        NewLine();
    level.empty = false;
}

JsonWriter& JsonWriter::Key(const QString& key) {
    if (stack_.empty() || !stack_.back().object || haveKey_)
        throw std::logic_error("JsonWriter: a key outside an object");
    Level& level = stack_.back();
    if (!level.empty)
        out_.append(level.compact ? ", " : ",");
    if (!level.compact)
        NewLine();
    level.empty = false;
    out_.append(Quote(key));
    out_.append(": ");
    haveKey_ = true;
    return *this;
}

void JsonWriter::BeginObject(bool compact) {
    BeforeValue();
    // A container inside a compact one is compact too, since a line break there would split the
    // single line.
    const bool inherit = !stack_.empty() && stack_.back().compact;
    out_.append('{');
    stack_.push_back(Level{true, compact || inherit});
}

void JsonWriter::BeginArray(bool compact) {
    BeforeValue();
    const bool inherit = !stack_.empty() && stack_.back().compact;
    out_.append('[');
    stack_.push_back(Level{false, compact || inherit});
}

// Also refuses to close while a key has no value. The level is popped before NewLine so that the
// bracket lines up with its parent, and an empty container closes on the same line. Closing the
// outermost one ends the text with a line break.
void JsonWriter::Close(bool object) {
    if (stack_.empty() || stack_.back().object != object || haveKey_)
        throw std::logic_error("JsonWriter: unbalanced container");
    const Level level = stack_.back();
    stack_.pop_back();
    if (!level.empty && !level.compact)
        NewLine();
    out_.append(object ? '}' : ']');
    if (stack_.empty())
        out_.append('\n');
}

void JsonWriter::EndObject() {
    Close(true);
}
void JsonWriter::EndArray() {
    Close(false);
}

void JsonWriter::String(const QString& value) {
    BeforeValue();
    out_.append(Quote(value));
}

void JsonWriter::Int(qint64 value) {
    BeforeValue();
    out_.append(QByteArray::number(value));
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_.append(value ? "true" : "false");
}

void JsonWriter::Null() {
    BeforeValue();
    out_.append("null");
}

void JsonWriter::StringArray(const QString& key, const QStringList& values, bool compact) {
    Key(key).BeginArray(compact);
    for (const QString& v : values)
        String(v);
    EndArray();
}
