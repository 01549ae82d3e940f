#include "core/PuzzleFile.h"

#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "core/LineFile.h"

#include <QFileInfo>
#include <QStringList>

namespace {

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
        s_.PuzzleSaved = 0;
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
        s_.PuzzleSaved = 0;
        host.SetPointer(HostPointer::Arrow);
        return false;
    }
    s_.PuzzleSaved = 1;
    host.SetActionLabel(QString::fromLatin1(SeventeenBlanks));
    host.SetPointer(HostPointer::Arrow);
    return true;
}

bool PuzzleFile::WriteTo(const QString& path) const {
    const int n = s_.WordCount;
    if (n < 0 || n > GeneratorState::ListCapacity)
        return false;
    QStringList lines;
    lines << QString::fromLatin1(Header) << s_.PuzzleTitle << s_.TitleFontName << LineFile::NumberText(n);
    for (int i = 1; i <= n; ++i)
        lines << s_.Words[i];
    for (int i = 1; i <= n; ++i)
        lines << s_.Descriptions[i];
    return LineFile::WriteLines(path, lines);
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

bool PuzzleFile::ReadFrom(const QString& path) {
    GeneratorHost& host = s_.Host();
    s_.OpenSucceeded = 1;
    s_.ResetGrid();
    s_.ClearUnplaced();
    host.ClearPicture();
    host.SetActionLabel(QStringLiteral("Retrieving from disk..."));

    LineFile file;
    auto fail = [&] {
        host.SetActionLabel(QStringLiteral(" Action:  Idle"));
        file.Close();
        s_.OpenSucceeded = 0;
        return false;
    };
    if (!file.Open(path))
        return fail();
    const std::optional<QString> header = file.ReadLine();
    if (!header)
        return fail();
    if (header->trimmed() != QLatin1String(Header)) {
        host.Beep();
        host.MessageBox(QString::fromLatin1(NotDataFileText), QString::fromLatin1(NotDataFileTitle),
                        HostIcon::Exclamation);
        return fail();
    }

    // Each field takes its value as soon as its line is read; a later failure keeps them.
    const std::optional<QString> title = file.ReadLine();
    if (!title)
        return fail();
    s_.PuzzleTitle = *title;
    const std::optional<QString> font = file.ReadLine();
    if (!font)
        return fail();
    s_.TitleFontName = *font;
    const std::optional<int16_t> count = file.ReadNumber();
    if (!count || *count < 0 || *count > GeneratorState::ListCapacity)
        return fail();
    const int n = *count;
    s_.WordCount = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        const std::optional<QString> word = file.ReadLine();
        if (!word)
            return fail();
        s_.Words[i] = *word;
    }
    bool anyDescription = false;
    for (int i = 1; i <= n; ++i) {
        const std::optional<QString> description = file.ReadLine();
        if (!description)
            return fail();
        s_.Descriptions[i] = *description;
        anyDescription = anyDescription || !description->isEmpty();
    }
    if (anyDescription)
        s_.DescriptionsEntered = 1;
    // Entries of an earlier, longer list must not become the words or clues of this one when the
    // list grows later.
    for (int i = n + 1; i <= GeneratorState::ListCapacity; ++i) {
        s_.Words[i].clear();
        s_.Descriptions[i].clear();
    }

    file.Close();
    host.SetActionLabel(QString::fromLatin1(SeventeenBlanks));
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
    CrosswordBuilder(s_).BuildPuzzle();
    host.CloseStatusWindow();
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
    CrosswordBuilder(s_).BuildPuzzle();
    host.SetActionLabel(QStringLiteral(" "));
}
