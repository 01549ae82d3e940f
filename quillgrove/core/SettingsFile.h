#pragma once
// The generator's settings file "Quillgrove ini.ini" in $XDG_CONFIG_HOME/quillgrove (default
// ~/.config/quillgrove): page layout, clue font, sound and the main window's size and position,
// one a line. At exit the older "qg25.ini" there, when there is one, receives the window's size
// and position. Earlier copies kept both files in the folder they were started in; the first start
// without a settings file takes those over.
#include <QString>
#include <QStringList>

class GeneratorState;

class SettingsFile {
public:
    static constexpr const char* FileName = "Quillgrove ini.ini";
    static constexpr const char* Header = "Quillgrove 3_0 ini file";
    static constexpr const char* OldFileName = "qg25.ini";
    static constexpr const char* OldHeader = "Quillgrove 2_5 ini file";
    static constexpr const char* SavedText = "Quillgrove Settings have been saved.  Press OK to continue.";
    static constexpr const char* SavedTitle = "Save Settings";
    static constexpr const char* MissingText =
        "Could not find Quillgrove .ini file.  Press OK to restore default settings and continue.";
    static constexpr const char* MissingTitle = "Settings Error";

    explicit SettingsFile(GeneratorState& state) : s_(state) {}

    // Rewrites the settings file from the state and confirms it; only beeps when it cannot.
    bool SaveSettings();
    // Reads the settings over the defaults; when the file is missing or malformed, says so and
    // rewrites it from what the state holds then. True when the file was read. Before that, a
    // settings folder without a settings file takes over the files of the working directory.
    bool LoadSettings();
    // Copies the main window's size and position into the state, brings "qg25.ini" up to date
    // when it exists, and ends the program.
    void ExitProgram();

    // $XDG_CONFIG_HOME/quillgrove, or ~/.config/quillgrove.
    static QString Folder();
    static QString SettingsPath();
    static QString OldSettingsPath();
    // Copies "Quillgrove ini.ini" and "qg25.ini" from the working directory into the settings
    // folder when the folder has no settings file yet, each through a temporary file; the copies
    // in the working directory are left as they are and not read again. True when a file was
    // taken over.
    static bool TakeOverWorkingDirectoryFiles();

    // Reads the settings file over the state's values and does nothing else: no message, no file
    // written or taken over. False when it is missing or malformed; the lines read before a fault
    // have set their fields, as they do for LoadSettings.
    bool ReadSettings();

private:
    QStringList SettingsLines(const QString& header) const;
    bool UpdateOldSettings();

    GeneratorState& s_;
};
