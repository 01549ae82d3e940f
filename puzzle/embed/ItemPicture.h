#pragma once
// What a container is given of an object's page: its extent and its picture. Both come from a fresh
// page drawer, never the document's own (whose rectangles the views use for hit testing): the
// extent from a layout on a surface measured like the screen, one logical unit per screen dot,
// converted to hundredths of a millimetre; the picture from the page painted at that extent and
// written by the export module as an enhanced metafile, an SVG picture or a PNG at the screen's
// resolution.
#include "page/PageGeometry.h"

#include <QByteArray>
#include <QString>

class CPageDocument;

class ItemPicture {
public:
    enum class Format { Emf, Svg, Png };

    // "emf", "svg", "png"; false for any other name.
    static bool ParseFormat(const QString& name, Format& format);
    static QString FormatName(Format format);
    // The MIME type a clipboard offers the picture under.
    static QString MimeTypeOf(Format format);

    // The page extent in screen dots, from a fresh layout.
    static PageSize ScreenExtent(CPageDocument& doc);
    // The page extent in hundredths of a millimetre (the content aspect a container asks for).
    static PageSize Extent(CPageDocument& doc);
    // Screen dots to hundredths of a millimetre at the screen's resolution, rounded to nearest.
    static PageSize ToHimetric(PageSize dots);

    struct Picture {
        QByteArray bytes;  // empty when the picture could not be made
        QString error;     // then why, in a sentence for the person
        PageSize dots;     // PageExtent of the drawing layout
        PageSize himetric; // the same in hundredths of a millimetre
        QSize pixels;      // a PNG picture's size in pixels
    };
    // What a PNG picture is drawn for: a resolution in dots per inch, or a size in pixels to fit
    // into (the page drawn for the resolution that comes nearest, then scaled to fit exactly,
    // proportions kept). Neither: the screen's resolution.
    struct Raster {
        int dpi = 0;
        QSize size;
        bool IsScreen() const { return dpi <= 0 && size.isEmpty(); }
    };
    static constexpr int kMinDpi = 10;
    static constexpr int kMaxDpi = 2400;
    // The page painted by a fresh drawer at its PageExtent.
    static Picture Draw(CPageDocument& doc, Format format, const Raster& raster);
    static Picture Draw(CPageDocument& doc, Format format) { return Draw(doc, format, Raster()); }
};
