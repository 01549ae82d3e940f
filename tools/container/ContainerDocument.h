#pragma once
// The reference container's document: a page holding puzzle objects, each with its place on the
// page, the container's copy of its native data and its last picture, so that the page shows
// without the editor running. Kept in a ".pzc" file: one JSON object with the data base64-encoded.
// Reading trusts nothing in the file: sizes, counts, formats and places are all checked.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

struct ContainerItem {
    QString type;          // "BramblyWordSearch" or "BramblyCrossword"
    QRect rect;            // place on the page, in page pixels
    QByteArray native;     // the container's copy of the object
    QByteArray picture;    // the last picture
    QString pictureFormat; // "svg", "png" or "emf"
    QSize extent;          // of the picture, in hundredths of a millimetre

    // While the editor holds the object (not stored):
    int object = 0;    // its number in the server, 0 when not loaded
    bool open = false; // shown in a window of the editor
    int key = 0;       // the window's name for it while requests about it are under way
};

class ContainerDocument {
public:
    static constexpr int kPageWidth = 794; // A4 at 96 dots per inch
    static constexpr int kPageHeight = 1123;
    static constexpr int kMaxItems = 500;
    static constexpr qint64 kMaxFileSize = 256 << 20;

    QList<ContainerItem> items;

    // The whole file, and back; false with *error when the bytes are no container document.
    QByteArray ToBytes() const;
    static bool FromBytes(const QByteArray& bytes, ContainerDocument& document, QString* error);
    // Through a temporary file beside path that then replaces it.
    bool Write(const QString& path, QString* error) const;
    static bool Read(const QString& path, ContainerDocument& document, QString* error);

    // The size in page pixels of an extent in hundredths of a millimetre, at 96 dots per inch.
    static QSize PixelsOf(QSize himetric);
};
