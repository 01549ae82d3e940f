/*
 * Holds the usage texts of the tool, one function for each complete text; the generate command,
 * for one, prints its text on --help and returns. The texts are raw string literals, so their line
 * ends, indents and quotes come out exactly as typed. Render and Import are templates filled
 * through arg(): one takes its thumbnail limits from ThumbnailBudget, the other its file names
 * from ExchangeFiles. All other figures are typed by hand and do not follow the code.
 */
#include "Help.h"

#include "ThumbnailBudget.h"

#include "exchange/ExchangeFiles.h"

namespace Help {

// The command table and the exit statuses are plain text that the compiler checks against nothing,
// so a new command or status has to be added here by hand. For generate, UsageError is the case
// listed as 1, BadInput the one listed as 2 and ExitPartial the one listed as 3.
QString Main() {
    // The text starts right after the opening parenthesis, so no empty line comes before Usage,
    // and the line end before the closing one finishes the last line. A closing parenthesis
    // followed directly by a double quote would end the literal early and cannot occur within a
    // text; the reverse order, as after "#RRGGBB" in Info, does no harm.
    return QStringLiteral(R"(Usage: puzzletool COMMAND [OPTIONS] [ARGUMENTS]

Makes, describes and renders the puzzles of the suite without opening a window, with the same code
as the puzzle editor and the quillgrove generator.

Commands:
  wordsearch   make a word search (.pzl) from a word list
  crossword    make a crossword (.xwd) from answer boxes
  generate     arrange a word list into an interlocking crossword (.qg3)
  info         describe a .pzl, .xwd or .qg3 file as JSON on standard output
  render       paint the pages of .pzl, .xwd and .qg3 files as PDF, PNG, SVG, BMP, WMF or EMF
  export       write a puzzle in another format (.xwd, ipuz, Across Lite .puz)
  import       read an ipuz or Across Lite .puz crossword as an editor crossword .xwd

Run "puzzletool COMMAND --help" for the options of a command.

Options:
  -h, --help     show this text
  --version      show the version

Exit status:
  0  done
  1  the command line is wrong (unknown option, missing argument)
  2  a file or value was refused; nothing was written
  3  generate: the file was written, but some words did not fit

Messages go to standard error, one line each. Output files are written whole or not at all. The
tool needs no display: it uses Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
)");
}

// The steps are told in the order in which they act: new document, properties, word list, Redo.
// The text promises a repeatable result, so --redo 3 stands for the same third reshuffle after the
// first placing on every run.
QString WordSearch() {
    // No arg() is applied here, so a percent sign in this text would be printed as it stands. The
    // first example agrees with its caption: 12x12 is the size, Pets belongs to --title, and cat,
    // dog, hamster and parrot are the four words left over.
    return QStringLiteral(R"(Usage: puzzletool wordsearch -o OUT.pzl [OPTIONS] WORD...

Makes a word search the way the editor does: File New (wizards off), then, when --size, a level or
--title is given, the properties sheet accepted with those values, then the word list dialog
confirmed with the words (when there are any), then Redo N times. The editor's random sequence
starts afresh for every new document, so the same command always makes the same puzzle.

The words are taken as the word list dialog takes them: sorted alphabetically ignoring case, kept
as typed (the grid shows them in capitals), at most 30 characters each and at most 39 words. A word
already in the list (ignoring case) is left out with the dialog's message. Put "--" before words
that start with a dash.

Options:
  -o, --output OUT.pzl   the file to write (required)
  --force                replace the output file although it is read-only
  --size WxH             grid width and height, 1 to 30 each (default 10x10)
  --down L               vertical words: none, some or many (default some)
  --diag L               diagonal words: none, some or many (default some)
  --reverse L            backward words: none, some or many (default some)
  --title TEXT           the page title, at most 32 characters
  --redo N               press Redo N more times after placing (default 0)
  -h, --help             show this text

When a word does not fit, the placement message is printed, nothing is written and the exit
status is 2.

Examples:
  puzzletool wordsearch -o pets.pzl --size 12x12 --title Pets cat dog hamster parrot
      a 12 by 12 word search of four words
  puzzletool wordsearch -o hard.pzl --diag many --reverse many --redo 3 owl newt stoat
      more words diagonally and backwards, shuffled three more times
)");
}

// Columns and rows are given from 1 here, whereas Info describes editor documents from 0: the box
// 1,1,3,across appears there with x 0 and y 0.
QString Crossword() {
    // In a raw literal a backslash is an ordinary character, so the escapes for a comma and a
    // backslash are printed exactly as the user has to type them; in an ordinary literal the
    // doubled backslash would come out single. In the example both boxes start at 1,1 with length
    // 3, and CAT and CAB agree on the C in the square they share.
    return QStringLiteral(R"(Usage: puzzletool crossword -o OUT.xwd [OPTIONS] --box BOX...

Makes a crossword the way the editor does: File New (wizards off), then, when --size or --title is
given, the properties sheet accepted with those values, then one answer box per --box as the
Layout dialog's New button makes it, checked by its rules, with its clue and answer checked as the
Edit Clue dialog checks them. Boxes are numbered and the clue list is built as in the editor.

A box is COL,ROW,LENGTH,DIRECTION[,CLUE[,ANSWER]]:
  COL, ROW     the first square, counted from 1 as the Layout dialog shows it
  LENGTH       the number of squares, at least 2
  DIRECTION    across or down
  CLUE         the clue text (a comma in it is written \, and a backslash \\)
  ANSWER       empty, or exactly LENGTH characters; kept as typed

Options:
  -o, --output OUT.xwd   the file to write (required)
  --force                replace the output file although it is read-only
  --size WxH             grid columns and rows, 1 to 30 each (default 10x10)
  --title TEXT           the page title, at most 32 characters
  --box BOX              an answer box; repeat for each box, up to 100
  -h, --help             show this text

A box the Layout dialog would refuse prints its message (for example "This clue would extend
beyond the crossword boundaries"), nothing is written and the exit status is 2.

Examples:
  puzzletool crossword -o tiny.xwd --box 1,1,3,across,Feline,CAT --box 1,1,3,down,Taxi,CAB
      two answer boxes that share the top left square
)");
}

// Several statements here mirror GenerateCommand.cpp. The limit of 30 words stands for
// GeneratorState::ListCapacity, which ReadWordList enforces, so a change there needs one here. The
// default budget is not set by the command either: without --budget the initial value in
// ArrangerOptions is used, and the 1000 in the text has to match it.
QString Generate() {
    // Status 3 goes with a written file: the command returns it after WriteTo, when words did not
    // fit and --drop-unplaced was not given. With that option the same list ends in 0. The promise
    // that the file opens as the grid printed rests, after a drop, on WordOrder::KeepReplayable,
    // and with --arrange on WordOrder::Apply reordering the state before the build.
    return QStringLiteral(R"(Usage: puzzletool generate WORDS.txt -o OUT.qg3 [OPTIONS]

Runs the quillgrove builder on a word list and writes its data file. WORDS.txt holds one word a
line, optionally followed by a tab and the word's description (its clue). Blank lines are skipped
and blanks around a word are ignored; letters are taken in capitals, any other character in a word
is refused with a message naming the line. At most 30 words.

The built grid is printed on standard output (the used area, "." where no letter stands), then the
words that did not fit. Without --drop-unplaced those words stay in the file (opening it in
quillgrove builds it again and offers Word Changes) and the exit status is 3; with it they are
dropped as No New Words drops them.

With --arrange the words are first put in the order that fits the most of them (as Arrange for
Most Words does in quillgrove): many orders are built on every core, the best kept (most words
placed, then the smallest used area), and the file stores the words and descriptions in that
order, so that opening it gives the grid printed. The search ends when every word fits, after a
fixed number of orders (the same result on every machine), or at the time budget.

The file always opens as the grid printed: after --drop-unplaced the words are listed in an order
that builds that grid again.

Options:
  -o, --output OUT.qg3   the file to write (required)
  --force                replace the output file although it is read-only
  --title TEXT           the puzzle title
  --drop-unplaced        leave out the words that did not fit
  --arrange              find the word order that fits the most words
  --budget MS            time budget of --arrange in milliseconds (default 1000; 0: none)
  -h, --help             show this text

Examples:
  puzzletool generate words.txt -o animals.qg3 --arrange --title Animals
      the words of words.txt in the order that fits the most of them
)");
}

// This text is the reference for anyone who parses the JSON, key order included. Its generator
// part has to agree with GeneratorInfo::Write, so a key added, renamed or moved there has to be
// changed here as well.
QString Info() {
    // Positions differ by kind. A generator word with startColumn 5 and startRow 3 begins at the
    // fifth character of the third grid row, which is offset 4 in the string at index 2 of the
    // JSON array; the same square in an editor crossword is x 4, y 2. The generator's grid is the
    // full 30 by 30, not the used area that generate prints.
    return QStringLiteral(R"(Usage: puzzletool info FILE.pzl|FILE.xwd|FILE.qg3

Writes a JSON description of a word search (.pzl), crossword (.xwd) or generator file (.qg3) on
standard output. The kind is found from the file's extension. Positions are as the programs hold
them: counted from 0 in the editor's documents, from 1 in the generator. Keys come in this order:

Word search:
  "type": "wordsearch", "width", "height",
  "levels": {"down", "diag", "reverse"} (0 none, 1 some, 2 many),
  "page": {"title", "locked", "showAnswers", "showClues", "showGrid", "showBorder", "centre",
           "colours": {"title", "puzzleText", "clueText", "outline", "grid", "background"}
           (as "#RRGGBB"), "fonts": {"title", "text"} (each {"face", "height", "weight",
           "italic"}, height in points as stored)},
  "grid": rows top to bottom, one string each,
  "shape": rows of "1" (in the puzzle) and "0" (cut out),
  "words": in list order, each {"text", "x", "y", "dx", "dy", "length"}

Crossword:
  "type": "crossword", "width", "height",
  "page": as above, with "fillBackground" in place of "showBorder" and the fonts
          {"title", "cross", "clue", "number"},
  "boxes": in index order, each {"x", "y", "length", "across" (true or false), "number", "clue",
           "answer"},
  "grid": rows of letters, a blank where none,
  "states": rows of one character a square: "." no box, "#" in a box, "!" a clash,
  "shape": rows of "1" and "0",
  "clueLines": the lines of the clue list

Generator (the file is built as quillgrove builds it on opening):
  "type": "generator", "title", "titleFont", "words", "descriptions",
  "across", "down": in their final order, each {"startColumn", "startRow", "wordIndex",
                    "clueNumber"},
  "unplaced": indices of the words that did not fit,
  "usedArea": {"firstColumn", "lastColumn", "firstRow", "lastRow", "largerSpan"},
  "grid": 30 rows of 30 characters, "." where no letter stands

Options:
  -h, --help   show this text

Examples:
  puzzletool info pets.pzl
      the word search pets.pzl as JSON
)");
}

// The only two place markers are in the sentence on thumbnails. The other limits are literal, and
// those that belong together have to be changed together: 8000 by 8000 is the 64,000,000 dots
// named beside it.
QString Render() {
    // arg() replaces the lowest numbered marker still left, so the first call fills %1 with the
    // seconds and the second %2 with the megabytes; swapping the calls would swap the figures.
    // Both conversions drop the remainder: 2500 ms would be shown as 2 seconds. The shift by 20
    // bits divides by 1,048,576, so 268,435,456 bytes would be shown as 256 MB.
    return QStringLiteral(R"(Usage: puzzletool render FILE.pzl|FILE.xwd|FILE.qg3... -o OUT [OPTIONS]

Paints pages with the editor's export module, so the file is the one the editor's File > Export
makes of the same page. A word search (.pzl) or crossword (.xwd) is painted by the editor's page
drawer, a generator puzzle (.qg3) by quillgrove's print layout (built as quillgrove builds it).
OUT's extension (or --format) chooses the format:
  .pdf   sheets of paper, each page placed as printing places it (centred when the page asks for
         it), text with embedded fonts; several FILEs make one PDF (a booklet). A page longer
         than the paper goes on over further sheets, cut only between the lines of its word or
         clue list; the title and grid stay whole on the first sheet (made smaller only when they
         cannot fit a sheet by themselves, or when the page is wider than the paper)
  .png   a picture of the page on white; .bmp likewise, as the editor's Windows bitmap
  .svg   a picture of the page in SVG
  .wmf   a Windows metafile, .emf an enhanced metafile, recorded as the editor records them
         (.pzl and .xwd only)
Fonts are realised at the resolution, as a printer of that resolution gets them. Pictures are made
of at most 64,000,000 dots (8000 by 8000) and 32000 dots a side. A thumbnail (--size) ends within
%1 seconds and %2 MB or is refused, the output left as it was; an empty OUT is filled in place.

Options:
  -o, --output OUT   the file to write (required)
  --force            replace the output file although it is read-only
  --format FMT       pdf, png, svg, bmp, wmf or emf, whatever OUT's extension is
  --dpi N            dots per inch, 24 to 1200 (default: the screen's, 96 on the offscreen
                     platform; 1200 for a PDF)
  --paper P          a4 or letter: the PDF's paper (default: the locale's)
  --key              a PDF: each puzzle sheet (answers hidden) followed by its answer key
                     (word search: answer lines; crossword: letters filled in; .qg3: the solution)
  --keys-last        with --key: all answer keys after all puzzles
  --key-only         the answer key alone (any format)
  --title TEXT       the PDF's title (default: the first page's title)
  --size N           a picture fitted into N by N dots, its proportions kept (thumbnails)
  --page N           a .qg3 picture: its page N (default 1)
  --layout L         a .qg3: one (the boxes and the clues on page 1) or two (the boxes on page 1,
                     the clues on page 2), as in the generator's Settings window (default: the
                     layout saved in the generator's settings, else one)
  --no-answers       paint a .pzl or .xwd without the answers (the file is not changed)
  --no-clues         paint a .pzl or .xwd without the word or clue list
  -h, --help         show this text

Examples:
  puzzletool render pets.pzl tiny.xwd -o booklet.pdf --key
      both puzzles on paper, each followed by its answer key
  puzzletool render pets.pzl -o pets.png --dpi 150 --no-answers
      a picture of the page at 150 dots per inch, without the answers
)")
        .arg(ThumbnailBudget::kMilliseconds / 1000)
        .arg(ThumbnailBudget::kBytes >> 20);
}

// The order of the entries carries meaning: the .ipuz and .puz entries for a .qg3 speak of "the
// crossword above" and rely on the .xwd entry standing before them. What that entry says about
// words that did not fit therefore holds for them too.
QString Export() {
    return QStringLiteral(R"(Usage: puzzletool export FILE -o OUT [--no-answers]

Writes a puzzle in another format:
  FILE.qg3 -o OUT.xwd   the built generator puzzle as an editor crossword: the used area of its
                        grid, every placed word an answer box where the builder placed it, its
                        description the clue and the word the answer; the editor numbers the boxes.
                        Words that did not fit are left out (a note says how many).
  FILE.xwd -o OUT.ipuz  a crossword as an ipuz file (version 2): the grid with its numbers, blocks
                        and squares cut out of the outline, the solution, the Across and Down
                        clues and the title, as File > Export > ipuz File writes it.
  FILE.qg3 -o OUT.ipuz  the generator puzzle as the crossword above, written as ipuz.
  FILE.xwd -o OUT.puz   a crossword as an Across Lite .puz file with its checksums; the solution
                        in capitals, squares cut out of the outline as blocks. Every answer must be
                        filled in.
  FILE.qg3 -o OUT.puz   the generator puzzle as the crossword above, written as .puz.
  FILE.pzl -o OUT.ipuz  a word search as an ipuz word search: the letter grid and each word with
                        the squares it runs through, [column, row] from 0 at the top left.
  FILE -o OUT.html      any of them as a web page to solve in a browser, one file that needs
                        nothing else: type a crossword in, drag the words of a word search; with
                        the answers the page checks and reveals them. It prints as a clean sheet.

A crossword is refused when a reader of the file would see other answers than the document's:
boxes that clash (red squares), boxes end to end with no block between them, white squares side
by side that no box covers, a box beyond the edge of the grid.

Options:
  -o, --output OUT   the file to write (required)
  --no-answers       a web page without the answers: it can be filled in but not checked
  --force            replace the output file although it is read-only
  -h, --help         show this text

Examples:
  puzzletool export animals.qg3 -o animals.xwd
      the generator's puzzle as a crossword that the editor opens
  puzzletool export tiny.xwd -o tiny.puz
      the crossword for Across Lite and the programs that read its files
  puzzletool export tiny.xwd -o tiny.html --no-answers
      a page to fill the crossword in on screen, with no answer in it
)");
}

// The usage line takes its file names from ExchangeFiles::ReadSuffixes() and so follows that
// function when a format is added. The paragraph below it names ipuz and .puz in its own words and
// needs editing by hand.
QString Import() {
    QStringList files;
    // Nothing is put between FILE and the suffix, so each suffix has to bring its own dot: .ipuz
    // and .puz give FILE.ipuz and FILE.puz.
    for (const QString& suffix : ExchangeFiles::ReadSuffixes())
        files << QStringLiteral("FILE") + suffix;
    // The names are joined by bars as alternatives for one argument, as in FILE.ipuz|FILE.puz. A
    // single suffix gets no bar, and an empty list would leave the place of the file blank.
    return QStringLiteral(R"(Usage: puzzletool import %1 -o OUT.xwd

Reads a crossword of another program the way the editor's File > Open does and writes it as an
editor crossword: every run of two or more white squares an answer box, with its clue and, where
the file gives all its letters, its answer; squares without a square in the outline (ipuz null)
cut out of the outline. Refused, with the reason: grids larger than 30 by 30, more than 100
answers, rebus squares, bars between squares, white squares outside every answer, clue numbers
that differ from the editor's own numbering, clues spanning several answers, characters the
editor's 8-bit texts cannot hold. What is left out without changing the puzzle (circles, colours,
a damaged .puz checksum, a title cut to 35 characters) is noted on standard error.

Options:
  -o, --output OUT   the crossword to write (required)
  --force            replace the output file although it is read-only
  -h, --help         show this text

Examples:
  puzzletool import daily.puz -o daily.xwd
      an Across Lite crossword as a crossword of the editor
)")
        .arg(files.join(QLatin1Char('|')));
}

} // namespace Help
