#pragma once
// The generator's help: its own pages, shipped in the "help" folder beside the other working-
// directory files, shown in a small browser window. Links between the pages work; links that lead
// elsewhere are shown as their address and never started.
#include <QWidget>

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the contents page (or a short note when the pages are not installed).
    void ShowContents();
    HelpBrowser* Browser() const { return browser_; }

    // The contents page, found like the other working-directory files; empty when missing.
    static QString ContentsPath();

private:
    HelpBrowser* browser_ = nullptr;
};
