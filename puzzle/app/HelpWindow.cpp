/*
 * Shows the built-in HTML help pages in a text browser under a small toolbar. ShowPage sets the
 * browser's source, and the browser's own signals then update the window title and the Back and
 * Forward buttons, so following a link keeps them right as well.
 */
#include "app/HelpWindow.h"

#include "res/Pictures.h"
#include "res/ResourceIds.h"

#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The icon and the pages come from the embedded resources, so these are made ready first.
    Pictures::InitResources();
    setWindowTitle(QStringLiteral("Puzzle Help"));
    setWindowIcon(Pictures::Icon(Id(ResourceId::MainFrame)));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("Contents"), this, [this] { ShowPage(QStringLiteral("index")); });
    // The history is empty at first and the signals below report only later changes, so both
    // buttons have to start disabled.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        // A page without a title leaves the plain caption, with no trailing dash.
        setWindowTitle(title.isEmpty() ? QStringLiteral("Puzzle Help")
                                       : QStringLiteral("Puzzle Help - ") + title);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    // Closed from the keyboard like the program's other windows.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    resize(640, 720);
}

void HelpWindow::ShowPage(const QString& page) {
    // "index" becomes qrc:/help/index.html. Showing comes before raising, since the window may be
    // new or closed earlier.
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/%1.html").arg(page)));
    show();
    raise();
    activateWindow();
}
