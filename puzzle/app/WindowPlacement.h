#pragma once
// Where the main window was when it closed: its position and size, whether it was maximised, its
// toolbar and its status bar. Kept in the settings file's "Window" section and brought back at the
// next start, inside the screen the window was on and never smaller than a usable window.
#include <QMargins>
#include <QRect>
#include <QSize>

class IniFile;
class QMainWindow;

class WindowPlacement {
public:
    static constexpr QSize kMinimumSize{400, 300};

    static void Save(const QMainWindow& window, IniFile& profile);
    // Places window as it was saved (or, the first time, its own size within the screen); call it
    // before the window is first shown.
    static void Restore(QMainWindow& window, const IniFile& profile);

    // stored (the inside of a window whose frame adds frame around it) moved and cut down until the
    // window with its frame lies in available, the inside at least minimum where available has room
    // for that.
    static QRect KeepOnScreen(const QRect& stored, const QRect& available, QSize minimum = kMinimumSize,
                              const QMargins& frame = {});
};
