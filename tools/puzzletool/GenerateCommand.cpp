// puzzletool generate: quillgrove's builder on a word list, written as its data file.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "GeneratorInfo.h"
#include "Help.h"
#include "Options.h"
#include "ToolError.h"
#include "ToolHost.h"

#include "core/Arranger.h"
#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "core/LineFile.h"
#include "core/PuzzleFile.h"
#include "core/WordOrder.h"
#include "framework/RegularFile.h"

#include <QStringDecoder>

namespace {

// Turns a plain word list into a generator data file. ReadWordList decodes and checks the list and
// returns one WordLine per word, the word in capitals A to Z and the description possibly empty.
// Generate copies these into the slots of a GeneratorState, counted from 1, may reorder them with
// Arranger, has CrosswordBuilder place them and may drop what did not fit. The file is written
// from that same state near the end, so a refused list or a failed build throws before WriteTo is
// reached, and the grid is printed only after the write succeeded.
struct WordLine {
    QString word;
    QString description;
};

// The word list file: one word a line, optionally a tab and its description. Words pass the
// generator's letter filter, except that a refused character refuses the file (naming the line)
// instead of being dropped unseen.
QList<WordLine> ReadWordList(const QString& path) {
    // The list becomes a data file, so it is read under the same limit; a FIFO or device is
    // refused without being read.
    QByteArray bytes;
    // Only a missing file has a message of its own; every other failure, such as a file over the
    // limit, is reported as unreadable.
    switch (RegularFile::Read(path, LineFile::MaxFileBytes, &bytes)) {
    case RegularFile::Status::Ok:
        break;
    case RegularFile::Status::Missing:
        throw BadInput(QStringLiteral("%1: no such file").arg(path));
    default:
        throw BadInput(QStringLiteral("%1: cannot be read").arg(path));
    }
    // UTF-8, or Windows-1252 as older tools wrote it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Converting to QString is what runs the decoder, so hasError() has an answer only after this
    // line. Stateless makes a sequence cut off at the end of the file count as an error instead of
    // waiting for more bytes.
    QString text = utf8.decode(bytes);
    // One invalid sequence sends the whole file to the fallback: a lone byte 0xE9 before a line
    // end is not UTF-8, but reads as é in Windows-1252. Latin-1 stands in when Qt has no such
    // codec.
    if (utf8.hasError()) {
        QStringDecoder ansi("windows-1252");
        text = ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Pairs go first: replacing lone returns first would turn each CRLF into two line ends and
    // upset the line numbers in the messages.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QList<WordLine> words;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        // Only the first tab divides the line; any later tab belongs to the description.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString typed = (tab < 0 ? line : line.left(tab)).trimmed();
        const QString description = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        // Blank lines are skipped but still counted by n, so n + 1 is the line number an editor
        // shows.
        if (typed.isEmpty()) {
            if (!description.isEmpty())
                throw BadInput(QStringLiteral("%1:%2: a description without a word").arg(path).arg(n + 1));
            continue;
        }
        QString word;
        // Plain ASCII folding: 'a' is 97, and 97 - 32 gives 65, 'A'. An accented letter, digit,
        // hyphen or inner blank is refused.
        for (const QChar c : typed) {
            const char16_t u = c.unicode();
            if (u >= 'A' && u <= 'Z')
                word.append(c);
            else if (u >= 'a' && u <= 'z')
                word.append(QChar(char16_t(u - 32)));
            else
                throw BadInput(
                    QStringLiteral("%1:%2: \"%3\": a word holds only the letters A to Z (not \"%4\")")
                        .arg(path, QString::number(n + 1), typed, QString(c)));
        }
        // Checked before the append, so the message names the line of the first word too many.
        if (words.size() >= GeneratorState::ListCapacity)
            throw BadInput(QStringLiteral("%1:%2: the word list holds at most %3 words")
                               .arg(path)
                               .arg(n + 1)
                               .arg(GeneratorState::ListCapacity));
        words.append(WordLine{word, LineFile::OneLine(description)});
    }
    if (words.isEmpty())
        throw BadInput(QStringLiteral("%1: no words").arg(path));
    return words;
}

QString WordNames(const GeneratorState& s, const QList<int>& indices) {
    QStringList names;
    for (const int i : indices)
        names.append(s.Words[i]);
    return names.join(QStringLiteral(", "));
}

} // namespace

namespace Commands {

int Generate(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("force"), false);
    args.AddOption(QStringLiteral("title"), true);
    args.AddOption(QStringLiteral("drop-unplaced"), false);
    args.AddOption(QStringLiteral("arrange"), false);
    args.AddOption(QStringLiteral("budget"), true);
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    // Handled before the other checks, so --help works without a word list or an output.
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::Generate());
        return ExitOk;
    }
    if (args.Positionals().size() != 1)
        throw UsageError(QStringLiteral("give exactly one word list file"));
    const QString out = Options::RequireOutput(args, QStringLiteral("generate"));
    if (Options::Extension(out) != QLatin1String("qg3"))
        throw UsageError(QStringLiteral("%1: the generator's data file is a .qg3 file").arg(out));
    const bool drop = args.IsSet(QStringLiteral("drop-unplaced"));
    const bool arrange = args.IsSet(QStringLiteral("arrange"));
    ArrangerOptions arranging;
    // Without --budget the initial value in ArrangerOptions stands; the upper bound of 3600000 ms
    // is one hour.
    if (args.IsSet(QStringLiteral("budget"))) {
        if (!arrange)
            throw UsageError(QStringLiteral("--budget is the time budget of --arrange"));
        arranging.budgetMs =
            Options::ParseInt(QStringLiteral("budget"), args.Value(QStringLiteral("budget")), 0, 3600000);
    }
    const QList<WordLine> list = ReadWordList(args.Positionals().first());

    // The state as the main window starts it, then the words as Done in the Words window takes
    // them, and the descriptions as they are stored.
    ToolHost host;
    GeneratorState state;
    // host is declared before state, so it is destroyed after the object that was given its
    // address.
    state.SetHost(&host);
    state.ResetGrid();
    state.ClearWords();
    state.ClearUnplaced();
    state.ResetTitle();
    state.PuzzleTitle = LineFile::OneLine(args.Value(QStringLiteral("title")));
    // Entry 0 of the list goes to slot 1; a single description is enough to set
    // DescriptionsEntered.
    for (qsizetype i = 0; i < list.size(); ++i) {
        state.Words[int(i) + 1] = list.at(i).word;
        state.Descriptions[int(i) + 1] = list.at(i).description;
        if (!list.at(i).description.isEmpty())
            state.DescriptionsEntered = 1;
    }
    state.WordCount = int16_t(list.size());
    state.WordsEntered = 1;

    QString arranged;
    // Has to come before the build, which works on the word order the state holds by then.
    if (arrange) {
        QStringList words;
        for (const WordLine& line : list)
            words << line.word;
        const ArrangerResult result = Arranger(words, arranging).Run();
        WordOrder::Apply(state, result.order);
        arranged = QStringLiteral("Arranged: %1 of %2 words fit, %3 orders tried\n")
                       .arg(result.score.placed)
                       .arg(words.size())
                       .arg(result.candidates);
    }

    CrosswordBuilder builder(state);
    // A failed build reports the first message the host collected, or FailureText when there is
    // none.
    if (!builder.BuildPuzzle()) {
        const QStringList messages = host.TakeMessages();
        throw BadInput(messages.isEmpty() ? QString::fromLatin1(CrosswordBuilder::FailureText)
                                          : messages.first());
    }

    QList<int> unplaced;
    for (int i = 1; i <= state.UnplacedCount; ++i)
        unplaced.append(state.UnplacedWords[i]);
    // Taken before the drop, because the names are looked up in state and the report still needs
    // them.
    const QString names = WordNames(state, unplaced);
    if (drop && !unplaced.isEmpty()) {
        // No New Words in the Word Changes window.
        builder.DropUnplacedWords();
        builder.MeasureAndNumber();
        // Without the dropped words the retry passes can take another course: list the words in an
        // order whose build is the grid printed here.
        WordOrder::KeepReplayable(state, WordOrder::Identity(state.WordCount));
    }

    QString text = GeneratorInfo::UsedAreaPicture(state);
    if (!unplaced.isEmpty())
        text += QStringLiteral("%1: %2\n")
                    .arg(drop ? QStringLiteral("Dropped") : QStringLiteral("Did not fit"), names);
    text += arranged;
    for (const QString& m : host.TakeMessages())
        Console::Error(QStringLiteral("generate: %1").arg(m));

    QString error;
    if (!PuzzleFile(state).WriteTo(out, &error))
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(out, error));
    Console::Out(text);
    // Dropped words count as success; only words left in the file give ExitPartial, and by then
    // the file is written.
    if (!unplaced.isEmpty() && !drop) {
        Console::Error(QStringLiteral("generate: %1 of %2 words did not fit and stay in %3: %4")
                           .arg(unplaced.size())
                           .arg(list.size())
                           .arg(out, names));
        return ExitPartial;
    }
    return ExitOk;
}

} // namespace Commands
