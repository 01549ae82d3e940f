// puzzletool import: a crossword of another program (ipuz or Across Lite .puz) as an editor
// crossword (.xwd), read the way the editor's File > Open reads it.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "Help.h"
#include "Options.h"
#include "OutputFile.h"
#include "ToolError.h"
#include "ToolPrompter.h"

#include "crossword/CXWordDoc.h"
#include "exchange/ExchangeFiles.h"

namespace Commands {

// The options and file names are checked before a document is made, and the output is written as
// the last step, so a refused import never gets that far. Notes about the import leave the exit
// status at ExitOk.
int Import(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("force"), false);
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::Import());
        return ExitOk;
    }
    if (args.Positionals().size() != 1)
        throw UsageError(QStringLiteral("give exactly one file to import"));
    const QString path = args.Positionals().first();
    const QString out = Options::RequireOutput(args, QStringLiteral("import"));
    // The suffix alone decides the format here, ignoring case: "Daily.PUZ" is looked up as "puz".
    // A format that is known but can't be read is refused like an unknown one.
    const std::optional<ExchangeFiles::Format> format =
        ExchangeFiles::FormatOfSuffix(Options::Extension(path));
    if (!format || !ExchangeFiles::Reads(*format))
        throw UsageError(
            QStringLiteral("%1: import reads %2 files")
                .arg(path, ExchangeFiles::Listed(ExchangeFiles::ReadSuffixes(), QStringLiteral("and"))));
    if (Options::Extension(out) != QLatin1String("xwd"))
        throw UsageError(QStringLiteral("%1: import writes an editor crossword (.xwd)").arg(out));

    // Declared before the document so that it is already installed when OnNewDocument and the
    // import run, and outlives doc.
    ToolPrompter prompter;
    CXWordDoc doc;
    doc.OnNewDocument(false);
    QStringList notes;
    // A true ExchangeError means failure: its text becomes the refusal, and neither the notes nor
    // the prompter's messages are printed.
    if (const ExchangeError e = ExchangeFiles::ImportFile(path, doc, notes))
        throw BadInput(QStringLiteral("%1: %2").arg(path, e.text));
    for (const QString& note : notes + prompter.Take())
        Console::Error(QStringLiteral("import: %1: %2").arg(path, note));
    OutputFile::WriteDocument(out, doc.WriteContents());
    return ExitOk;
}

} // namespace Commands
