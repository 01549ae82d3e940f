/*
 * Shows the help pages in a browser with Back, Contents and Close buttons. The browser does not
 * follow links itself: each click comes to a handler here, which loads the target only if it is an
 * html file in the same folder as the contents page. ShowContents gives the browser that folder
 * and then the first page, or shows a note when the page is not found.
 */
#include "ui/HelpWindow.h"

#include "ui/AssetLocator.h"
#include "ui/HelpBrowser.h"
#include "ui/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Quillgrove Help"));
    setFont(Twips::FormFont(8.25, false));
    browser_ = new HelpBrowser(this);
    browser_->setOpenExternalLinks(false);
    // With this off, a click only sends anchorClicked, and the handler below decides whether a
    // page is loaded.
    browser_->setOpenLinks(false);

    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    // Disabled by hand at the start, as there is no page to go back to; from then on
    // backwardAvailable keeps it right.
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The keys that close a help window.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    // Only our own pages are followed: a link that leads out of the help folder is not opened.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A relative link is taken from the page on show: "print.html" on help/index.html becomes
        // help/print.html.
        const QUrl target = browser_->source().resolved(url);
        const QString contents = ContentsPath();
        if (!target.isLocalFile() || contents.isEmpty())
            return;
        const QFileInfo page(target.toLocalFile());
        const QString folder = QFileInfo(contents).canonicalPath();
        // Canonical paths have ".." and symbolic links resolved, so a link that leaves the folder
        // by either fails the comparison. A page in a subfolder fails it too, since the folders
        // must be equal.
        if (page.isFile() && page.canonicalPath() == folder && page.suffix() == QLatin1String("html"))
            browser_->setSource(QUrl::fromLocalFile(page.canonicalFilePath()));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    browser_->setFocus(); // the keys scroll the page
    resize(Twips::Size(7200, 6480));
}

QString HelpWindow::ContentsPath() {
    const QString path = AssetLocator::Find(QStringLiteral("help/index.html"));
    return QFileInfo::exists(path) ? path : QString();
}

void HelpWindow::ShowContents() {
    const QString path = ContentsPath();
    if (path.isEmpty()) {
        // The path is escaped because it goes into HTML, where a folder name with "&" or "<" would
        // be read as markup.
        browser_->setHtml(
            QStringLiteral("<h2>Quillgrove Help</h2><p>The help pages are not installed. They are "
                           "the <i>help</i> folder that comes with Quillgrove, installed as "
                           "<i>share/quillgrove/help</i> beside the <i>bin</i> folder of the "
                           "program; it was looked for as <i>%1</i>.</p>")
                .arg(QDir::toNativeSeparators(AssetLocator::Find(QStringLiteral("help"))).toHtmlEscaped()));
        return;
    }
    // The folder has to be set before the source, because the browser loads nothing until it has
    // one.
    browser_->SetFolder(QFileInfo(path).absolutePath());
    browser_->setSource(QUrl::fromLocalFile(path));
}
