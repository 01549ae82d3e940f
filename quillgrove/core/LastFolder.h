#pragma once
// The folder in which a data file was last opened or saved through a file request, for the next
// request to start in, in this run and the next ones. It is kept in a small file of its own beside
// the settings file, "Quillgrove folder.ini": the line "Quillgrove last folder" and the folder.
// The settings file keeps its eight lines, which older copies of the program read as they are.
#include <QString>

class LastFolder {
public:
    static constexpr const char* FileName = "Quillgrove folder.ini";
    static constexpr const char* Header = "Quillgrove last folder";

    // Beside the settings file.
    static QString Path();
    // The folder remembered, when it is still a folder; else an empty text.
    static QString Load();
    // Remembers the folder that holds file; false when it could not be written (which only means
    // the next request starts where requests start without it).
    static bool Remember(const QString& file);
};
