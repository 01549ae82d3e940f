#pragma once
// The browser of the help window: our own pages as rich text, with their pictures and style
// sheets, but nothing loaded from outside the help folder, whatever a page names (a path out of
// the folder, an absolute path, a link that leads out, another scheme).
#include <QTextBrowser>

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Nothing larger is a page or a picture of ours.
    static constexpr qint64 MaxResourceBytes = 16 << 20;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // The folder the pages live in; until it is set nothing loads.
    void SetFolder(const QString& folder);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString folder_; // canonical
};
