// The main of the tests that need real X11 windows (in-place activation): it starts a virtual X
// display of its own (Xvfb, on a display number the server picks), runs the tests on it with Qt's
// xcb platform and ends the display afterwards. Listing the tests needs no display.
#include "X11Display.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QTemporaryDir home;
    if (home.isValid()) {
        QDir(home.path()).mkpath("config");
        qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toLocal8Bit());
        QDir::setCurrent(home.path());
    }
    X11Display display;
    if (!display.Start()) {
        // Every test fails with the reason, rather than skipping.
        X11Display::SetFailure(display.Error());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", display.Name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    display.Stop();
    return result;
}
