#pragma once
// The generator's data file (".qg3"): the title, the title font, the words and their
// descriptions, one a line. The grid is not stored: opening a file builds it again, which gives
// the same crossword for the same list.
#include <QString>

class GeneratorState;

class PuzzleFile {
public:
    static constexpr const char* Header = "Quillgrove 3.x data file";
    static constexpr const char* NotDataFileText =
        "Error.  Quillgrove could not open this file.  It is not a Quillgrove 2.x data file.  ";
    static constexpr const char* NotDataFileTitle = "Open";
    // A file with the header that ends too soon or has a count outside 0..30, or an empty file.
    static constexpr const char* NotReadableText =
        "Error.  Quillgrove could not open this file.  It is not a "
        "readable Quillgrove data file (too few lines or a bad word "
        "count).  ";
    // A file that cannot be opened at all (gone, not a plain file, too large, not allowed).
    static constexpr const char* CannotReadText =
        "Error.  Quillgrove could not open this file.  It is not a "
        "readable Quillgrove data file (it cannot be read as a plain "
        "file).  ";
    // %1: the file chosen.
    static constexpr const char* SaveFailedText = "Error.  Quillgrove could not save the puzzle as \"%1\".  "
                                                  "Nothing was written; save it again in another folder or "
                                                  "under another name.  ";
    static constexpr const char* SaveFailedTitle = "Save As...";
    static constexpr const char* SeventeenBlanks = "                 ";

    explicit PuzzleFile(GeneratorState& state) : s_(state) {}

    // Save As: asks for a file name and writes the data file. PuzzleSaved = 1 on success, 0 on a
    // failure; a cancel leaves it as it was. A failed write leaves an existing file whole and says
    // so.
    bool SavePuzzle();
    // Writes the data file to path without asking; false when it cannot be written.
    bool WriteTo(const QString& path, QString* error = nullptr) const;

    // Asks for a file name and reads it. OpenSucceeded = 1 when a data file was read whole; only
    // then is the grid reset and the file's list taken, and the caller builds it.
    bool OpenPuzzle();
    // Reads path as OpenPuzzle does after its dialog. A file that is refused changes nothing and
    // says why in a message box.
    bool ReadFrom(const QString& path);

    // The Open command after its unsaved-work check: OpenPuzzle, then the build with the status
    // window, or the "Build" message form when the file held no word. The puzzle built from the
    // file counts as saved.
    void OpenAndBuild();
    // The same for a file named beforehand (on the command line): read without the dialog.
    void OpenAndBuild(const QString& path);
    // Continue in the "Save Puzzle?" warning before Open: the same, by a shorter way.
    void OpenAfterWarning();

private:
    // What Open does once a file was read: the build with the status window, or the "Build"
    // message form when the file held no word.
    void BuildOpened();
    // The build of a list just read; once built it counts as saved, being what its file holds.
    void BuildAsRead();

    GeneratorState& s_;
};
