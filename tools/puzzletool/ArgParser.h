#pragma once
// The command line of one subcommand: long options ("--size 10x10" or "--size=10x10"), a few short
// ones ("-o OUT"), repeatable options and positional arguments. "--" ends the options, so a word
// that starts with a dash can still be given.
#include <QList>
#include <QString>
#include <QStringList>

class ArgParser {
public:
    // name without dashes; shortName 0 for none.
    void AddOption(const QString& name, bool takesValue, bool repeatable = false, QChar shortName = QChar());

    // Throws a usage ToolError naming the offending argument.
    void Parse(const QStringList& args);

    bool IsSet(const QString& name) const;
    // The last value given (empty when the option was not given).
    QString Value(const QString& name) const;
    QStringList Values(const QString& name) const;
    const QStringList& Positionals() const { return positionals_; }

private:
    struct Option {
        QString name;
        QChar shortName;
        bool takesValue = false;
        bool repeatable = false;
        QStringList values;
        int count = 0;
    };
    Option* Find(const QString& name);
    Option* FindShort(QChar c);
    const Option* Find(const QString& name) const;
    void Take(Option& option, const QString& spelled, const QString* inlineValue, const QStringList& args,
              int& i);

    QList<Option> options_;
    QStringList positionals_;
};
