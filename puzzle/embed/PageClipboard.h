#pragma once
// A page on the clipboard, as an embedded object is copied: the whole document file under the MIME
// type the suite registers for its kind, then the page's pictures for programs that do not know the
// kind: SVG (drawing programs, word processors), PNG (paint programs) and an enhanced metafile.
// Reading back takes either document kind, whichever program put it there.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class CPageDocument;
class QMimeData;
struct EmbedType;

class PageClipboard {
public:
    // The formats a copy offers, in the order it offers them.
    static QStringList Formats(const CPageDocument& doc);
    // A copy of doc's page (owned by the caller, or by the clipboard once set there).
    static QMimeData* Copy(CPageDocument& doc);

    // Whether data holds one of the suite's kinds (without reading it).
    static bool CanPaste(const QMimeData* data);

    struct Pasted {
        const EmbedType* type = nullptr;
        QByteArray contents; // the document's stream
    };
    // The document on the clipboard, when data holds one of the suite's kinds and it is a document
    // file (or stream) at all; reading it is the caller's (with the document's own messages).
    static std::optional<Pasted> Paste(const QMimeData* data);
};
