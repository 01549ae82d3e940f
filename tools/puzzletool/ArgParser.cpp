/*
 * Sorts the words of a command line into options and positionals for later lookup. Options have to
 * be registered with AddOption before Parse runs, because Parse refuses a name it cannot find.
 * Parse walks the words from left to right, finds the option by long or short name and hands it to
 * Take, which counts it, stores its value and may move the walk on by one word. The const getters
 * then read those counts and values.
 */
#include "ArgParser.h"

#include "ToolError.h"

void ArgParser::AddOption(const QString& name, bool takesValue, bool repeatable, QChar shortName) {
    Option o;
    o.name = name;
    o.shortName = shortName;
    o.takesValue = takesValue;
    o.repeatable = repeatable;
    options_.append(o);
}

ArgParser::Option* ArgParser::Find(const QString& name) {
    for (Option& o : options_)
        if (o.name == name)
            return &o;
    return nullptr;
}

const ArgParser::Option* ArgParser::Find(const QString& name) const {
    for (const Option& o : options_)
        if (o.name == name)
            return &o;
    return nullptr;
}

ArgParser::Option* ArgParser::FindShort(QChar c) {
    for (Option& o : options_)
        if (!o.shortName.isNull() && o.shortName == c)
            return &o;
    return nullptr;
}

// inlineValue is the text attached to the option itself and is null when there was none. i is the
// loop index of Parse, shared by reference so that a value standing in the next word can be
// consumed here.
void ArgParser::Take(Option& option, const QString& spelled, const QString* inlineValue,
                     const QStringList& args, int& i) {
    if (option.count > 0 && !option.repeatable)
        throw UsageError(QStringLiteral("%1 is given more than once").arg(spelled));
    ++option.count;
    if (!option.takesValue) {
        if (inlineValue)
            throw UsageError(QStringLiteral("%1 takes no value").arg(spelled));
        return;
    }
    // The test is on the pointer, not the text: "--title=" stores an empty value and leaves the
    // next word alone.
    if (inlineValue) {
        option.values.append(*inlineValue);
        return;
    }
    if (i + 1 >= args.size())
        throw UsageError(QStringLiteral("%1 needs a value").arg(spelled));
    // The next word is taken whatever it looks like, so "-o --size" stores "--size" as the output.
    // Advancing i keeps Parse from reading that word again.
    option.values.append(args.at(++i));
}

void ArgParser::Parse(const QStringList& args) {
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // A lone "-" and an empty word count as positionals, so a word that gets past this test
        // has at least two characters and a.at(1) below is in range.
        if (optionsEnded || a == QLatin1String("-") || !a.startsWith(QLatin1Char('-'))) {
            positionals_.append(a);
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (a.startsWith(QLatin1String("--"))) {
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            // In "--size=10x10" the "=" is at 6, so mid(2, 4) gives "size"; without "=", the
            // length -1 takes the rest of the word.
            const QString name = a.mid(2, eq < 0 ? -1 : eq - 2);
            Option* o = Find(name);
            if (!o)
                throw UsageError(QStringLiteral("unknown option --%1").arg(name));
            const QString value = eq < 0 ? QString() : a.mid(eq + 1);
            Take(*o, QStringLiteral("--") + name, eq < 0 ? nullptr : &value, args, i);
            continue;
        }
        // A short option: "-o OUT" or "-oOUT".
        Option* o = FindShort(a.at(1));
        if (!o)
            throw UsageError(QStringLiteral("unknown option %1").arg(a));
        const QString spelled = a.left(2);
        if (a.size() > 2) {
            // Flags cannot be bundled: with -h as a flag, "-hx" is refused as a whole.
            if (!o->takesValue)
                throw UsageError(QStringLiteral("unknown option %1").arg(a));
            const QString value = a.mid(2);
            Take(*o, spelled, &value, args, i);
        } else {
            Take(*o, spelled, nullptr, args, i);
        }
    }
}

bool ArgParser::IsSet(const QString& name) const {
    const Option* o = Find(name);
    return o && o->count > 0;
}

QString ArgParser::Value(const QString& name) const {
    const Option* o = Find(name);
    // An empty result can also mean an empty value was given; IsSet tells the two apart.
    return o && !o->values.isEmpty() ? o->values.last() : QString();
}

QStringList ArgParser::Values(const QString& name) const {
    const Option* o = Find(name);
    return o ? o->values : QStringList();
}
