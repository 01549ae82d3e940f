// puzzletool wordsearch: a new word search made the way the editor makes one.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "Help.h"
#include "Options.h"
#include "OutputFile.h"
#include "ToolError.h"
#include "ToolPrompter.h"

#include "framework/CommandIds.h"
#include "wordsearch/CPuzzleDoc.h"

#include <algorithm>

namespace {

// The word list dialog keeps at most this many words (its Add button is disabled from 39 on).
constexpr int kMaxListWords = 39;

// The list as the word list dialog builds it: a word equal to one already listed (ignoring case)
// is left out with the dialog's message, the rest are kept as typed and sorted ignoring case.
QList<QByteArray> TakeWordList(const QStringList& typed) {
    QList<QByteArray> words;
    for (const QString& w : typed) {
        if (w.isEmpty())
            throw BadInput(QStringLiteral("an empty word cannot be added to the word list"));
        const QByteArray bytes = Options::ToLatin1(QStringLiteral("word"), w);
        if (bytes.size() > CPuzzleDoc::kWordCapacity)
            throw BadInput(QStringLiteral("word \"%1\": a word holds at most %2 characters")
                               .arg(w)
                               .arg(CPuzzleDoc::kWordCapacity));
        const bool listed = std::any_of(words.begin(), words.end(), [&](const QByteArray& v) {
            return CPuzzleDoc::CompareWords(QString::fromLatin1(v), w) == 0;
        });
        if (listed) {
            Console::Error(
                QStringLiteral("wordsearch: word \"%1\": That string is already used in the puzzle").arg(w));
            continue;
        }
        if (words.size() >= kMaxListWords)
            throw BadInput(QStringLiteral("the word list holds at most %1 words").arg(kMaxListWords));
        words.append(bytes);
    }
    // A sorted list box: alphabetical ignoring case, ties (only possible for non-letters) kept in
    // typed order.
    std::stable_sort(words.begin(), words.end(), [](const QByteArray& a, const QByteArray& b) {
        return CPuzzleDoc::CompareWords(QString::fromLatin1(a), QString::fromLatin1(b)) < 0;
    });
    return words;
}

// Placement failures are the only messages the document shows while it is made.
void RefuseOnMessage(ToolPrompter& prompter) {
    const QStringList messages = prompter.Take();
    if (!messages.isEmpty())
        throw BadInput(messages.first());
}

} // namespace

namespace Commands {

int WordSearch(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("force"), false);
    args.AddOption(QStringLiteral("size"), true);
    args.AddOption(QStringLiteral("down"), true);
    args.AddOption(QStringLiteral("diag"), true);
    args.AddOption(QStringLiteral("reverse"), true);
    args.AddOption(QStringLiteral("title"), true);
    args.AddOption(QStringLiteral("redo"), true);
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::WordSearch());
        return ExitOk;
    }
    const QString out = Options::RequireOutput(args, QStringLiteral("wordsearch"));
    if (Options::Extension(out) != QLatin1String("pzl"))
        throw UsageError(QStringLiteral("%1: a word search is written to a .pzl file").arg(out));

    // Every value is checked before anything is made.
    const bool sheet = args.IsSet(QStringLiteral("size")) || args.IsSet(QStringLiteral("down")) ||
                       args.IsSet(QStringLiteral("diag")) || args.IsSet(QStringLiteral("reverse")) ||
                       args.IsSet(QStringLiteral("title"));
    Options::Size size;
    if (args.IsSet(QStringLiteral("size")))
        size = Options::ParseSize(args.Value(QStringLiteral("size")));
    int down = 1, diag = 1, reverse = 1;
    if (args.IsSet(QStringLiteral("down")))
        down = Options::ParseLevel(QStringLiteral("--down"), args.Value(QStringLiteral("down")));
    if (args.IsSet(QStringLiteral("diag")))
        diag = Options::ParseLevel(QStringLiteral("--diag"), args.Value(QStringLiteral("diag")));
    if (args.IsSet(QStringLiteral("reverse")))
        reverse = Options::ParseLevel(QStringLiteral("--reverse"), args.Value(QStringLiteral("reverse")));
    QByteArray title;
    if (args.IsSet(QStringLiteral("title")))
        title = Options::PageTitle(args.Value(QStringLiteral("title")));
    const int redo =
        args.IsSet(QStringLiteral("redo"))
            ? Options::ParseInt(QStringLiteral("--redo"), args.Value(QStringLiteral("redo")), 0, 100000)
            : 0;
    const QList<QByteArray> words = TakeWordList(args.Positionals());

    ToolPrompter prompter;
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    RefuseOnMessage(prompter);

    if (sheet) {
        // The properties sheet accepted with these values: written back, then placed again.
        CPageDocument::SheetValues v = doc.GetSheetValues();
        v.width = size.width;
        v.height = size.height;
        v.DownWords = down;
        v.DiagWords = diag;
        v.ReverseWords = reverse;
        if (args.IsSet(QStringLiteral("title")))
            v.page.Title = title;
        doc.ApplySheetValues(v);
        RefuseOnMessage(prompter);
    }

    if (!words.isEmpty()) {
        // The word list dialog confirmed with these words, through the document's own command.
        SetWordListRunner([&words](CPuzzleDoc& d, uint16_t& count) {
            d.SetWords(words);
            count = uint16_t(words.size());
            return true;
        });
        const bool handled = doc.OnCommand(Cmd::WordList);
        SetWordListRunner({});
        if (!handled)
            throw BadInput(QStringLiteral("the word list could not be set"));
        RefuseOnMessage(prompter);
    }

    for (int i = 0; i < redo; ++i) {
        doc.OnCommand(Cmd::Redo);
        RefuseOnMessage(prompter);
    }

    OutputFile::WriteDocument(out, doc.WriteContents());
    return ExitOk;
}

} // namespace Commands
