#pragma once
// The help window: the program's own help pages (HTML in the resources) in a browser with
// Back, Forward and Contents.
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // page: "index", "wordsearch", "crossword", "page" or "files".
    void ShowPage(const QString& page);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};
