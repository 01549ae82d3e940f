// puzzletool crossword: a new crossword with the given answer boxes, checked as the layout and clue
// dialogs check them.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "Help.h"
#include "Options.h"
#include "OutputFile.h"
#include "ToolError.h"
#include "ToolPrompter.h"

#include "crossword/CXWordDoc.h"

namespace {

// One --box argument taken apart. Column and row keep the counting from 1 used on the command line
// until the box is appended to the grid; clue and answer stay empty when their fields are left
// out.
struct BoxArgument {
    QString spelled; // as given, for messages
    int column = 0;  // from 1
    int row = 0;     // from 1
    int length = 0;
    bool across = false;
    QByteArray clue;
    QByteArray answer;
};

// Splits at commas; "\," is a comma and "\\" a backslash inside a field.
QStringList SplitFields(const QString& text) {
    // The result has at least one field, and a trailing comma adds an empty one. A backslash
    // before any other character, or at the very end, is kept as it is. So 1,2,5,a,Red\, white
    // gives five fields, the last being "Red, white".
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size() &&
            (text.at(i + 1) == QLatin1Char(',') || text.at(i + 1) == QLatin1Char('\\'))) {
            // Stepping i past the escaped character keeps the loop from taking it for a separator
            // or for the start of another escape.
            field.append(text.at(++i));
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    fields.append(field);
    return fields;
}

// Checks the form of the argument only; whether the box fits is left to the grid in Crossword.
// 3,1,5,a,Fruit becomes column 3, row 1, length 5, across, with the clue Fruit and an empty
// answer. A wrong number of fields or an unknown direction is a usage error, a number that does
// not parse is bad input.
BoxArgument ParseBox(const QString& text) {
    BoxArgument box;
    box.spelled = text;
    const QStringList f = SplitFields(text);
    if (f.size() < 4)
        throw UsageError(
            QStringLiteral("--box %1: give COL,ROW,LENGTH,across|down[,CLUE[,ANSWER]]").arg(text));
    if (f.size() > 6)
        throw UsageError(
            QStringLiteral("--box %1: too many fields (write a comma inside the clue as \\,)").arg(text));
    // The layout dialog's integer fields refuse anything but a whole number first.
    int* targets[] = {&box.column, &box.row, &box.length};
    // Spaces around a number are accepted, and the first field that fails ends the parse.
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        *targets[i] = f.at(i).trimmed().toInt(&ok);
        if (!ok)
            throw BadInput(QStringLiteral("--box %1: Please enter an integer.").arg(text));
    }
    const QString dir = f.at(3).trimmed().toLower();
    if (dir == QLatin1String("across") || dir == QLatin1String("a"))
        box.across = true;
    else if (dir == QLatin1String("down") || dir == QLatin1String("d"))
        box.across = false;
    else
        throw UsageError(QStringLiteral("--box %1: the direction is across or down").arg(text));
    if (f.size() > 4)
        box.clue = Options::ToLatin1(QStringLiteral("clue"), f.at(4));
    if (f.size() > 5)
        box.answer = Options::ToLatin1(QStringLiteral("answer"), f.at(5));
    return box;
}

} // namespace

namespace Commands {

// Parses every argument before making the document, then applies the sheet, adds the boxes and
// writes the file as the last step, so a refusal anywhere earlier means WriteDocument is not
// reached.
int Crossword(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("force"), false);
    args.AddOption(QStringLiteral("size"), true);
    args.AddOption(QStringLiteral("title"), true);
    args.AddOption(QStringLiteral("box"), true, true);
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    // Tested before the output is required, so that --help works alone; Parse has already run, so
    // an argument it refuses is still reported first.
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::Crossword());
        return ExitOk;
    }
    const QString out = Options::RequireOutput(args, QStringLiteral("crossword"));
    if (Options::Extension(out) != QLatin1String("xwd"))
        throw UsageError(QStringLiteral("%1: a crossword is written to a .xwd file").arg(out));
    if (!args.Positionals().isEmpty())
        throw UsageError(QStringLiteral("unexpected argument \"%1\" (boxes are given with --box)")
                             .arg(args.Positionals().first()));

    Options::Size size;
    if (args.IsSet(QStringLiteral("size")))
        size = Options::ParseSize(args.Value(QStringLiteral("size")));
    QByteArray title;
    if (args.IsSet(QStringLiteral("title")))
        title = Options::PageTitle(args.Value(QStringLiteral("title")));
    QList<BoxArgument> boxes;
    for (const QString& b : args.Values(QStringLiteral("box")))
        boxes.append(ParseBox(b));

    // Declared before doc and so destroyed after it; the messages it gathered are read with Take
    // once the document is finished.
    ToolPrompter prompter;
    CXWordDoc doc;
    doc.OnNewDocument(false);

    if (args.IsSet(QStringLiteral("size")) || args.IsSet(QStringLiteral("title"))) {
        // The properties sheet accepted with these values.
        CPageDocument::SheetValues v = doc.GetSheetValues();
        // Both come from size even if only --title was given; size then still holds its default
        // values.
        v.width = size.width;
        v.height = size.height;
        if (args.IsSet(QStringLiteral("title")))
            v.page.Title = title;
        // Applied before the first box, so that the boxes are checked against a grid that already
        // has the requested size.
        doc.ApplySheetValues(v);
    }

    CXWordGrid& grid = doc.Grid();
    // Boxes go in one at a time in the order given, so each is checked against a grid that holds
    // the ones before it.
    for (const BoxArgument& b : boxes) {
        // The Layout dialog's New button: a full grid first, then the Layout Clue checks.
        if (grid.NoClues >= CXWordGrid::kMaxClues)
            throw BadInput(
                QStringLiteral("--box %1: The crossword is full, you cannot add more clues").arg(b.spelled));
        const QString problem = grid.LayoutProblem(b.column, b.row, b.length, b.across);
        if (!problem.isEmpty())
            throw BadInput(QStringLiteral("--box %1: %2").arg(b.spelled, problem));
        // The Edit Clue dialog's check of the answer.
        const QString answerProblem = CXWordGrid::AnswerProblem(b.length, b.answer.size());
        if (!answerProblem.isEmpty())
            throw BadInput(QStringLiteral("--box %1: %2").arg(b.spelled, answerProblem));
        // LayoutProblem takes positions from 1, AppendItem from 0: a box given at 1,1 is appended
        // at 0,0.
        grid.AppendItem(b.column - 1, b.row - 1, b.length, b.across);
        // NoClues already counts the appended box, so the first box is Items[0]. The reference is
        // taken anew for each box and not kept across the next append.
        ClueItem& item = grid.Items[size_t(grid.NoClues - 1)];
        item.Clue = b.clue;
        item.Answer = b.answer;
    }
    // Run once, after all boxes have their clues and answers, and before the contents are written.
    grid.Recompute();
    doc.NotifyChanged(true);

    const QStringList messages = prompter.Take();
    // One message is enough to fail the command, and only the first is reported; export prints
    // such messages and carries on.
    if (!messages.isEmpty())
        throw BadInput(messages.first());
    OutputFile::WriteDocument(out, doc.WriteContents());
    return ExitOk;
}

} // namespace Commands
