/*
 * Loads a generator data file, rebuilds its puzzle and presents it as JSON fields or as a plain
 * text picture. Open fills the caller's state and throws unless a built puzzle results, so it
 * comes before Write and UsedAreaPicture, which only read that state. Describe joins loading and
 * JSON output for callers that need nothing else. Words, placements, rows and columns count from 1
 * throughout.
 */
#include "GeneratorInfo.h"

#include "Console.h"
#include "DocumentFiles.h"
#include "JsonWriter.h"
#include "ToolError.h"
#include "ToolHost.h"

#include "core/GeneratorState.h"
#include "core/PuzzleFile.h"

#include <QFileInfo>

namespace GeneratorInfo {

// The caller supplies both objects and must keep host alive as long as state uses it, because
// state is given its address.
void Open(const QString& command, const QString& path, GeneratorState& state, ToolHost& host) {
    const QFileInfo info(path);
    if (!info.exists())
        throw BadInput(QStringLiteral("%1: no such file").arg(path));
    if (info.isDir() || !info.isReadable())
        throw BadInput(QStringLiteral("%1: cannot be read").arg(path));

    // As the main window starts: an empty grid, no words, no title; then its Open command.
    state.SetHost(&host);
    // Clears what an earlier use may have left, so the checks below judge this file alone.
    state.ResetGrid();
    state.ClearWords();
    state.ClearUnplaced();
    state.ResetTitle();
    // OpenAndBuild takes no path; the host supplies it as the answer to the file question, so it
    // has to be set first.
    host.SetFileAnswer(path);
    PuzzleFile(state).OpenAndBuild();
    const QStringList messages = host.TakeMessages();
    // The three flags are tested in the order of the stages, reading, words, then building, so the
    // message names the first stage that failed. The messages were taken once above and serve
    // either as the reason or, after success, as notes.
    if (state.OpenSucceeded != 1)
        throw BadInput(QStringLiteral("%1: %2").arg(
            path,
            messages.isEmpty()
                ? QStringLiteral("not a readable Quillgrove data file (too few lines or a bad word count)")
                : messages.first()));
    if (state.WordsEntered != 1)
        throw BadInput(QStringLiteral("%1: the file holds no words to build").arg(path));
    if (state.PuzzleBuilt != 1)
        throw BadInput(QStringLiteral("%1: %2").arg(
            path, messages.isEmpty() ? QStringLiteral("the puzzle could not be built") : messages.first()));
    for (const QString& m : messages)
        Console::Error(QStringLiteral("%1: %2: %3").arg(command, path, m));
}

namespace {
// The array has a fixed 30 slots, of which only the first count hold placements, so count must not
// exceed 30.
void WritePlacements(JsonWriter& j, const QString& key, const OneBasedArray<WordPlacement, 30>& list,
                     int count) {
    j.Key(key).BeginArray();
    for (int i = 1; i <= count; ++i) {
        const WordPlacement& p = list[i];
        j.BeginObject(true);
        j.Field(QStringLiteral("startColumn"), int(p.StartColumn));
        j.Field(QStringLiteral("startRow"), int(p.StartRow));
        j.Field(QStringLiteral("wordIndex"), int(p.WordIndex));
        j.Field(QStringLiteral("clueNumber"), int(p.ClueNumber));
        j.EndObject();
    }
    j.EndArray();
}
} // namespace

// Writes fields only: the caller must already have begun the JSON object and must end it
// afterwards. The same holds for Describe.
void Write(JsonWriter& j, const GeneratorState& s) {
    j.Field(QStringLiteral("type"), "generator");
    j.Field(QStringLiteral("title"), s.PuzzleTitle);
    j.Field(QStringLiteral("titleFont"), s.TitleFontName);
    QStringList words, descriptions;
    // The two lists stay parallel, so equal positions belong together. The wordIndex and unplaced
    // numbers are written as stored, from 1: wordIndex 1 means the first element of "words".
    for (int i = 1; i <= s.WordCount; ++i) {
        words.append(s.Words[i]);
        descriptions.append(s.Descriptions[i]);
    }
    j.StringArray(QStringLiteral("words"), words);
    j.StringArray(QStringLiteral("descriptions"), descriptions);
    WritePlacements(j, QStringLiteral("across"), s.AcrossPlacements, s.AcrossCount);
    WritePlacements(j, QStringLiteral("down"), s.DownPlacements, s.DownCount);
    j.Key(QStringLiteral("unplaced")).BeginArray(true);
    for (int i = 1; i <= s.UnplacedCount; ++i)
        j.Int(s.UnplacedWords[i]);
    j.EndArray();
    j.Key(QStringLiteral("usedArea")).BeginObject(true);
    j.Field(QStringLiteral("firstColumn"), int(s.FirstColumn));
    j.Field(QStringLiteral("lastColumn"), int(s.LastColumn));
    j.Field(QStringLiteral("firstRow"), int(s.FirstRow));
    j.Field(QStringLiteral("lastRow"), int(s.LastRow));
    j.Field(QStringLiteral("largerSpan"), int(s.LargerSpan));
    j.EndObject();
    QStringList rows;
    // Covers the whole grid, not just the used area, so the one-based coordinates written above
    // can be applied directly: row 2, column 3 is the third character of the second string.
    for (int r = 1; r <= s.LetterGrid.Rows(); ++r) {
        QString row;
        for (int c = 1; c <= s.LetterGrid.Columns(); ++c) {
            const QString& letter = s.LetterGrid.Letter(r, c);
            // A cell shows its letter only if it is marked occupied and has text; the second test
            // also keeps at(0) off an empty string.
            row.append(s.LetterGrid.Occupied(r, c) == 1 && !letter.isEmpty() ? letter.at(0)
                                                                             : QLatin1Char('.'));
        }
        rows.append(row);
    }
    j.StringArray(QStringLiteral("grid"), rows);
}

void Describe(JsonWriter& j, const QString& command, const QString& path) {
    ToolHost host;
    GeneratorState state;
    Open(command, path, state, host);
    Write(j, state);
}

QString UsedAreaPicture(const GeneratorState& s) {
    QString out;
    // A first row or column below 1 lies outside the one-based grid, so the picture is empty and
    // no cell is looked up.
    if (s.FirstRow < 1 || s.FirstColumn < 1)
        return out;
    // Both ends are included: rows 4 to 6 and columns 3 to 7 give three lines of five characters,
    // each closed by a line break.
    for (int r = s.FirstRow; r <= s.LastRow; ++r) {
        for (int c = s.FirstColumn; c <= s.LastColumn; ++c) {
            const QString& letter = s.LetterGrid.Letter(r, c);
            out.append(s.LetterGrid.Occupied(r, c) == 1 && !letter.isEmpty() ? letter.at(0)
                                                                             : QLatin1Char('.'));
        }
        out.append(QLatin1Char('\n'));
    }
    return out;
}

} // namespace GeneratorInfo
