/*
 * Looks up the first argument in a table of subcommands, runs the match on the remaining arguments
 * and maps what it returns or throws to an exit status. Help and version are answered before the
 * lookup. While a command runs, a fallback prompter gathers stray document messages, which are
 * printed ahead of a refusal's own line.
 */
#include "Tool.h"

#include "Commands.h"
#include "Console.h"
#include "Help.h"
#include "ToolError.h"
#include "ToolPrompter.h"

#include <QCoreApplication>
#include <exception>

namespace Tool {

namespace {
struct Subcommand {
    const char* name;
    int (*run)(const QStringList& args);
};

// Names are compared exactly, including case. A new command needs an entry here to be reachable.
const Subcommand kSubcommands[] = {
    {"wordsearch", Commands::WordSearch}, {"crossword", Commands::Crossword},
    {"generate", Commands::Generate},     {"info", Commands::Info},
    {"render", Commands::Render},         {"export", Commands::Export},
    {"import", Commands::Import},
};
} // namespace

int Run(const QStringList& args) {
    if (args.isEmpty()) {
        Console::Error(QStringLiteral("no command given (see puzzletool --help)"));
        return ExitUsage;
    }
    const QString& first = args.first();
    if (first == QLatin1String("-h") || first == QLatin1String("--help") || first == QLatin1String("help")) {
        Console::Out(Help::Main());
        return ExitOk;
    }
    if (first == QLatin1String("--version")) {
        Console::Out(QStringLiteral("puzzletool %1\n").arg(QCoreApplication::applicationVersion()));
        return ExitOk;
    }
    for (const Subcommand& s : kSubcommands) {
        if (first != QLatin1String(s.name))
            continue;
        // Anything a document asks outside the commands' own prompters is still reported.
        ToolPrompter fallback;
        const auto reportLeftovers = [&] {
            for (const QString& m : fallback.Take())
                Console::Error(QStringLiteral("%1: %2").arg(first, m));
        };
        try {
            // Drops the command's name: "render a.pzl" passes on only "a.pzl".
            const int status = s.run(args.mid(1));
            reportLeftovers();
            return status;
        } catch (const ToolError& e) {
            // ToolError derives from std::exception, so this handler must stay ahead of the
            // general one, or refusals would be printed as internal errors.
            reportLeftovers();
            // The help hint is added only when the command line was wrong; it would not help with
            // a refused file.
            const QString hint = e.Status() == ExitUsage
                                     ? QStringLiteral(" (see puzzletool %1 --help)").arg(first)
                                     : QString();
            Console::Error(QStringLiteral("%1: %2%3").arg(first, e.Message(), hint));
            return e.Status();
        } catch (const std::exception& e) {
            Console::Error(QStringLiteral("%1: internal error: %2").arg(first, QString::fromUtf8(e.what())));
            return ExitBadInput;
        }
    }
    Console::Error(QStringLiteral("unknown command \"%1\" (see puzzletool --help)").arg(first));
    return ExitUsage;
}

} // namespace Tool
