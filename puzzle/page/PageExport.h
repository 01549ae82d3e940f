#pragma once
// Every file the page can be written as, in one place for the editor's File > Export commands and
// for the command line, so that the same page gives the same file from both:
//   - Windows metafiles and enhanced metafiles, recorded on the screen;
//   - Windows bitmaps and PNG pictures, painted in horizontal bands that go to the file one after
//     the other, so that memory does not grow with the resolution; at most kMaxRasterSide dots
//     a side;
//   - SVG pictures;
//   - PDF documents of sheets of paper, each page placed on its sheets as printing places it (a
//     page longer than the paper going on over further sheets), with answer key sheets and several
//     documents in one file for booklets.
// A document, a format and options come in; bytes or a file go out, and a refusal comes back as an
// error value (never a message box), for the caller to show or print.
//
// The building blocks (pictures, sheets, the writers) take paintings of any kind, so that the
// command line can put other pages (the generator's) through the same writers.
#include "page/MetafileSurface.h"

#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CPageDocument;
class QIODevice;
class QPaintDevice;
class QPainter;
class Surface;

class PageExport {
public:
    enum class Format { Wmf, Emf, Bmp, Png, Svg, Pdf };

    // The format of a file name's extension (case ignored; "wmf", "emf", "bmp", "png", "svg", "pdf").
    static std::optional<Format> FormatOfSuffix(const QString& suffix);
    static QString SuffixOf(Format format);
    static bool IsRaster(Format format) { return format == Format::Bmp || format == Format::Png; }
    static bool IsMetafile(Format format) { return format == Format::Wmf || format == Format::Emf; }

    // The largest raster picture: at most kMaxRasterDots dots in all (as many as 8000 by 8000)
    // and kMaxRasterSide a side, so that one row of a band stays small. Beyond either a picture is
    // refused rather than made, however it was asked for (a huge font, a high resolution). The
    // limit is on the area because time grows with it; memory does not, the bands see to that.
    static constexpr qint64 kMaxRasterDots = qint64(8000) * 8000;
    static constexpr int kMaxRasterSide = 32000;
    // The largest thumbnail asked for by a side.
    static constexpr int kMaxFitSide = 8000;
    static bool RasterFits(QSize size) {
        return size.width() <= kMaxRasterSide && size.height() <= kMaxRasterSide &&
               qint64(size.width()) * size.height() <= kMaxRasterDots;
    }
    // The resolution of PDF sheets unless another is asked for: fonts are realised at it, as a
    // printer of this resolution gets them.
    static constexpr int kPdfDpi = 1200;

    struct Error {
        enum class Code {
            None,
            TooLarge,   // beyond what the format or the raster limit can hold
            Refused,    // the request cannot be met (a key sheet in a one-picture format, ...)
            NotMade,    // the picture could not be made
            NotWritten, // the file could not be written
        };
        Code code = Code::None;
        QString text; // one sentence for the person; for NotWritten only the reason (the caller
                      // names the file)

        explicit operator bool() const { return code != Code::None; }
        static Error Of(Code code, const QString& text) { return Error{code, text}; }
    };

    // The page painted on a surface (a view's paint; by default the document's own).
    using PaintFunction = std::function<void(Surface&)>;

    // Answer key sheets: none, after the puzzle sheets (the puzzle sheets then hide the answers),
    // or the key sheets alone.
    enum class Key { None, Add, Only };
    // Where the key sheets of several documents go: each right after its puzzle, or all at the end.
    enum class KeyOrder { AfterEach, AtEnd };

    struct Options {
        int dpi = 0;       // 0: the format's own (the screen's for metafiles and bitmaps, 96 for
                           // PNG and SVG, kPdfDpi for PDF)
        QPageLayout paper; // PDF: the paper and its margins (invalid: the locale's paper)
        Key key = Key::None;
        KeyOrder keyOrder = KeyOrder::AfterEach;
        int fitSize = 0; // PNG, BMP and SVG: fitted into fitSize by fitSize dots, aspect kept
        QString title;   // PDF: the document title (empty: the first page document's)
    };

    // A picture: its size in dots at its resolution and its painting there, origin top left.
    struct Picture {
        QSize size;
        int dpi = 96;
        std::function<void(QPainter&)> paint;
    };

    // A page on paper, on one sheet or on several: count tells how many it takes (one when unset)
    // and paint paints the sheet of that index (from 0) on a painter whose origin is the top-left
    // corner of the printable area, printable dots wide and high, at dpi; device is where fonts are
    // measured.
    struct Sheet {
        std::function<void(QPainter& painter, QPaintDevice& device, QSize printable, int dpi, int index)>
            paint;
        std::function<int(QPaintDevice& device, QSize printable, int dpi)> count;
    };
    // The sheets one document gives: its puzzle, and its answer key.
    struct SheetSet {
        std::vector<Sheet> puzzle;
        std::vector<Sheet> key;
    };

    // --- One document ---

    // The page in format. Raster and SVG pictures hold the whole page: its extent, widened to
    // whatever is drawn beyond it.
    static Error Export(CPageDocument& document, Format format, const Options& options, QIODevice& out,
                        const PaintFunction& paint = {});
    // The same into a file, written whole or not at all.
    static Error ExportToFile(CPageDocument& document, Format format, const Options& options,
                              const QString& path, const PaintFunction& paint = {});
    // Several documents as sheets of one PDF (a booklet).
    static Error ExportBooklet(const std::vector<CPageDocument*>& documents, const Options& options,
                               QIODevice& out);

    // --- Building blocks ---

    // The page's extent, widened to whatever the paint draws beyond it, on reference.
    static PageSize PictureExtent(CPageDocument& document, const PaintFunction& paint,
                                  const MetafileSurface::Reference& reference);
    // The page as a picture at dpi; showAnswers, when given, overrides the page's own flag for it.
    static Picture PagePicture(CPageDocument& document, int dpi, std::optional<bool> showAnswers = {},
                               const PaintFunction& paint = {});
    // picture scaled to fit side by side dots, its proportions kept.
    static Picture Fitted(const Picture& picture, int side);
    // The document's sheets for a key choice: the page as it shows (no key), or with its answers
    // hidden, and the page with its answers shown as the key.
    static SheetSet DocumentSheets(CPageDocument& document, Key key, const PaintFunction& paint = {});
    // The sheets of several documents in print order.
    static std::vector<Sheet> Arrange(const std::vector<SheetSet>& sets, Key key, KeyOrder order);

    // A PNG, BMP or SVG picture. Raster pictures beyond kMaxRasterSide are refused; they are
    // painted in bands of at most bandBytes (0: kBandBytes); a PNG may hold two, one being
    // compressed while the next is painted.
    static constexpr qsizetype kBandBytes = 16 * 1024 * 1024;
    static Error WritePicture(Format format, const Picture& picture, QIODevice& out,
                              const QString& title = QString(), qsizetype bandBytes = 0);
    // A PDF of sheets of paper at dpi.
    static Error WriteSheets(const std::vector<Sheet>& sheets, const QPageLayout& paper, int dpi,
                             const QString& title, QIODevice& out);
    // A WMF (with its placeable header, window and viewport the page's size) or an EMF of the page
    // measured on reference.
    static Error
    RecordMetafile(Format format, CPageDocument& document, const PaintFunction& paint, QByteArray& bytes,
                   const MetafileSurface::Reference& reference = MetafileSurface::Reference::Screen());
    // Opens a temporary file beside path, lets write fill it, and puts it in place only when
    // everything was written; otherwise an existing file of that name stays as it was.
    static Error WriteFile(const QString& path, const std::function<Error(QIODevice&)>& write);

    // The PDF's title for a document: its page title, or its name when the page has none.
    static QString DocumentTitle(const CPageDocument& document);
};
