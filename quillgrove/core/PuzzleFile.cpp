#include "core/PuzzleFile.h"

#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "core/LineFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Both dialogs share the filters and the extension, so a file saved under the default filter is
// listed again when opening.
HostFileRequest DataFileRequest(bool save) {
    HostFileRequest request;
    request.save = save;
    request.title = save ? QStringLiteral("Save As...") : QStringLiteral("Open File...");
    request.filters = {QStringLiteral("Quillgrove 3.x Files (*.qg3)"), QStringLiteral("All Files (*.*)")};
    request.initialFilter = 0;
    request.defaultExtension = QStringLiteral("qg3");
    return request;
}

} // namespace

bool PuzzleFile::SavePuzzle() {
    GeneratorHost& host = s_.Host();
    QString path = host.ChooseFile(DataFileRequest(true));
    if (path.isEmpty()) {
        // Nothing was written, nor changed: a puzzle saved before is on disk as it was.
        host.SetPointer(HostPointer::Arrow);
        return false;
    }
    // The dialog adds the default extension to a name typed without one; so does a dialog that
    // does not.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".qg3");
    host.SetPointer(HostPointer::Hourglass);
    host.SetActionLabel(QStringLiteral("Saving to disk..."));
    if (!WriteTo(path)) {
        // Nothing was written (an older file stays whole); the puzzle still counts as unsaved, and
        // the person is told so now rather than by the warning at Quit.
        s_.PuzzleSaved = 0;
        host.SetPointer(HostPointer::Arrow);
        host.SetActionLabel(QStringLiteral(" Action:  Idle"));
        host.Beep();
        host.MessageBox(QString::fromLatin1(SaveFailedText).arg(QDir::toNativeSeparators(path)),
                        QString::fromLatin1(SaveFailedTitle), HostIcon::Exclamation);
        return false;
    }
    s_.PuzzleSaved = 1;
    host.SetActionLabel(QString::fromLatin1(SeventeenBlanks));
    host.SetPointer(HostPointer::Arrow);
    return true;
}

bool PuzzleFile::WriteTo(const QString& path, QString* error) const {
    const int n = s_.WordCount;
    if (n < 0 || n > GeneratorState::ListCapacity) {
        if (error)
            *error = QStringLiteral("The word list is damaged");
        return false;
    }
    QStringList lines;
    lines << QString::fromLatin1(Header) << s_.PuzzleTitle << s_.TitleFontName << LineFile::NumberText(n);
    for (int i = 1; i <= n; ++i)
        lines << s_.Words[i];
    for (int i = 1; i <= n; ++i)
        lines << s_.Descriptions[i];
    return LineFile::WriteLines(path, lines, error);
}

bool PuzzleFile::OpenPuzzle() {
    GeneratorHost& host = s_.Host();
    const QString path = host.ChooseFile(DataFileRequest(false));
    if (path.isEmpty()) {
        s_.OpenSucceeded = 0;
        return false;
    }
    return ReadFrom(path);
}

namespace {

// What a data file holds, read in full before any of it reaches the state.
struct DataFileContents {
    QString title;
    QString titleFont;
    QStringList words;
    QStringList descriptions;
};

enum class ReadOutcome { Read, NotOpened, WrongHeader, Malformed };

// On any outcome but Read, out may be partly filled and must be discarded. Lines after the last
// description are ignored.
ReadOutcome ReadContents(const QString& path, DataFileContents& out) {
    LineFile file;
    if (!file.Open(path))
        return ReadOutcome::NotOpened;
    const std::optional<QString> header = file.ReadLine();
    if (!header)
        return ReadOutcome::Malformed; // an empty file
    // Blanks around the header are tolerated, but its text must match exactly, including case.
    if (header->trimmed() != QLatin1String(PuzzleFile::Header))
        return ReadOutcome::WrongHeader;
    const std::optional<QString> title = file.ReadLine();
    // Each read is tried only if the one before it gave a value, so the single test of count below
    // also covers a missing title or font.
    const std::optional<QString> font = title ? file.ReadLine() : std::nullopt;
    const std::optional<int16_t> count = font ? file.ReadNumber() : std::nullopt;
    if (!count || *count < 0 || *count > GeneratorState::ListCapacity)
        return ReadOutcome::Malformed;
    out.title = *title;
    out.titleFont = *font;
    for (QStringList* list : {&out.words, &out.descriptions}) {
        for (int i = 1; i <= *count; ++i) {
            const std::optional<QString> line = file.ReadLine();
            // An empty line is a valid entry, such as a word without a description; only a missing
            // line is an error.
            if (!line)
                return ReadOutcome::Malformed;
            list->append(*line);
        }
    }
    return ReadOutcome::Read;
}

} // namespace

// A file is read whole before anything changes: a file that cannot be read, or is no data file, or
// ends too soon, leaves the puzzle, the grid and the picture as they were, and says why.
bool PuzzleFile::ReadFrom(const QString& path) {
    GeneratorHost& host = s_.Host();
    host.SetActionLabel(QStringLiteral("Retrieving from disk..."));
    DataFileContents read;
    const ReadOutcome outcome = ReadContents(path, read);
    if (outcome != ReadOutcome::Read) {
        host.Beep();
        const char* text = outcome == ReadOutcome::WrongHeader ? NotDataFileText
                           : outcome == ReadOutcome::NotOpened ? CannotReadText
                                                               : NotReadableText;
        host.MessageBox(QString::fromLatin1(text), QString::fromLatin1(NotDataFileTitle),
                        HostIcon::Exclamation);
        host.SetActionLabel(QStringLiteral(" Action:  Idle"));
        host.SetPointer(HostPointer::Arrow);
        s_.OpenSucceeded = 0;
        return false;
    }

    // No step from here on can refuse the file, so the old puzzle may now be given up.
    s_.OpenSucceeded = 1;
    s_.ResetGrid();
    s_.ClearUnplaced();
    host.ClearPicture();
    s_.PuzzleTitle = read.title;
    s_.TitleFontName = read.titleFont;
    // ReadContents has limited the count to ListCapacity, so the indexes below stay within the
    // lists.
    const int n = static_cast<int>(read.words.size());
    s_.WordCount = static_cast<int16_t>(n);
    // Entries of an earlier, longer list must not become the words or clues of this one when the
    // list grows later.
    s_.Words.Fill(QString());
    s_.Descriptions.Fill(QString());
    bool anyDescription = false;
    for (int i = 1; i <= n; ++i) {
        // The lists read count from 0 and those of the state from 1: words[0] becomes Words[1].
        s_.Words[i] = read.words[i - 1];
        s_.Descriptions[i] = read.descriptions[i - 1];
        anyDescription = anyDescription || !s_.Descriptions[i].isEmpty();
    }
    // One description that is not empty is enough; this step never lowers the flag.
    if (anyDescription)
        s_.DescriptionsEntered = 1;
    host.SetActionLabel(QString::fromLatin1(SeventeenBlanks));
    // A file with a count of 0 is still read successfully, so callers must test this flag besides
    // the return value.
    s_.WordsEntered = n > 0 ? 1 : 0;
    host.SetPointer(HostPointer::Arrow);
    return true;
}

void PuzzleFile::OpenAndBuild() {
    if (OpenPuzzle())
        BuildOpened();
}

void PuzzleFile::OpenAndBuild(const QString& path) {
    if (ReadFrom(path))
        BuildOpened();
}

void PuzzleFile::BuildOpened() {
    GeneratorHost& host = s_.Host();
    if (s_.WordsEntered != 1) {
        host.Beep();
        host.ShowMessageForm(MessageForm::Build);
        return;
    }
    host.ShowStatusWindow(QStringLiteral("Task:  Open File"));
    s_.StatusPause(s_.StatusDelaySteps);
    for (int i = 0; i < 50; ++i) {
        s_.StatusPause(1);
        host.SetActionLabel(QStringLiteral(" Action:  Retrieving saved puzzle"));
    }
    s_.ClearUnplaced();
    host.ClearPicture();
    BuildAsRead();
    host.CloseStatusWindow();
}

// The puzzle built from the list just read is the one in its file: there is nothing to save.
void PuzzleFile::BuildAsRead() {
    if (CrosswordBuilder(s_).BuildPuzzle())
        s_.PuzzleSaved = 1;
}

void PuzzleFile::OpenAfterWarning() {
    GeneratorHost& host = s_.Host();
    s_.OpenSucceeded = 0;
    if (!OpenPuzzle())
        return;
    if (s_.WordsEntered != 1) {
        host.Beep();
        host.ShowMessageForm(MessageForm::Build);
        return;
    }
    for (int i = 0; i < 50; ++i) {
        s_.StatusPause(1);
        host.SetActionLabel(QStringLiteral("One Moment Please..."));
    }
    s_.ClearUnplaced();
    host.ClearPicture();
    BuildAsRead();
    host.SetActionLabel(QStringLiteral(" "));
}
