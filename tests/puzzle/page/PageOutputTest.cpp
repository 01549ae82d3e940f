// Printing, print preview and the export commands of the page views, driven through a view's
// command table with a scripted prompter and a PDF printer; the printed pages are read back with
// poppler's tools.
#include "DrawingFakeDocument.h"
#include "RequiredTool.h"
#include "crossword/CXWordDoc.h"
#include "files/FileSizeLimit.h"
#include "framework/CPrintJob.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "page/CPageOutput.h"
#include "page/PainterSurface.h"
#include "puzzle/LittleEndianReader.h"
#include "puzzle/PdfLines.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// A view that takes the output commands the way the two page views do.
class OutputView : public CView {
public:
    // Copies the id, handler and update of each export and print command into the view's table, so
    // the tests go through OnCommand and never call an export function directly.
    OutputView(CPageDocument* doc, bool = true) : CView(doc) {
        for (const auto& c : CPageOutput::Commands(*this))
            AddCommand(c.id, c.handler, c.update);
    }
};

using namespace LittleEndianReader;

// A file that cannot be opened reads as empty, so the startsWith checks on exported files fail for
// a missing file just as they do for a wrong one.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window extent (width, height) a metafile file sets after its placeable header; (0, 0) when none.
QSize WmfWindowExtent(const QByteArray& file) {
    // Records begin after the 22-byte placeable header and the 18-byte metafile header, at byte
    // 40. Six bytes must remain, since a record opens with a 32-bit size and a 16-bit function
    // number.
    for (qsizetype at = 22 + 18; at + 6 <= file.size();) {
        const uint32_t words = U32(file, at);
        // The size and function number alone take three words. A smaller size cannot be a record,
        // and a size of zero would keep the loop at the same place for ever.
        if (words < 3)
            break;
        // The record stores the height before the width, hence the swapped offsets 8 and 6. Both
        // are signed 16-bit values.
        if (U16(file, at + 4) == 0x020C)
            return QSize(int16_t(U16(file, at + 8)), int16_t(U16(file, at + 6)));
        // Sizes count 16-bit words, so a five-word window extent record moves on by ten bytes.
        at += qsizetype(words) * 2;
    }
    return {};
}

// Googletest builds a new fixture for each test, so the folder, the prompter and the document
// start fresh; the export names do not, because CPageOutput keeps them outside any view.
class PageOutputTest : public testing::Test {
protected:
    void SetUp() override {
        // Without this, a name left by an earlier test would turn up as the initial path where a
        // test expects an empty one.
        CPageOutput::ForgetNames();
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // With no file answer queued, a file request counts as cancelled; the tests rely on this for
    // their cancel cases.
    ScriptedPrompter prompt;
    DrawingFakeDocument doc;
};
} // namespace

TEST_F(PageOutputTest, ExportRequestsWriteFilesAndRememberTheirNames) {
    struct Case {
        int command;
        const char* title;
        QStringList filters;
        const char* suffix;
        QByteArray magic;
    };
    // The answer key comes after the plain PDF on purpose: its first request must still offer no
    // name, which shows that the two kinds are remembered apart although both write first-pdf.pdf.
    const Case cases[] = {
        {Cmd::ExportMetafile,
         "Export Windows Metafile",
         {"Windows Metafiles (*.wmf)", "All Files (*.*)"},
         "wmf",
         QByteArray("\xD7\xCD\xC6\x9A", 4)}, // the placeable header's key
        {Cmd::ExportEnhMetafile,
         "Export Windows Enhanced Metafile",
         {"Windows Enhanced Metafiles (*.emf)", "All Files (*.*)"},
         "emf",
         QByteArray("\x01\x00\x00\x00", 4)},
        {Cmd::ExportBitmap,
         "Export Windows Bitmap",
         {"Windows Bitmaps (*.bmp)", "All Files (*.*)"},
         "bmp",
         QByteArray("BM")},
        {Cmd::ExportPdf,
         "Export PDF",
         {"PDF Documents (*.pdf)", "All Files (*.*)"},
         "pdf",
         QByteArray("%PDF-")},
        {Cmd::ExportAnswerKey,
         "Export PDF with Answer Key",
         {"PDF Documents (*.pdf)", "All Files (*.*)"},
         "pdf",
         QByteArray("%PDF-")},
        {Cmd::ExportSvg,
         "Export SVG Picture",
         {"SVG Pictures (*.svg)", "All Files (*.*)"},
         "svg",
         QByteArray("<?xml")},
        {Cmd::ExportPng,
         "Export PNG Picture",
         {"PNG Pictures (*.png)", "All Files (*.*)"},
         "png",
         QByteArray("\x89PNG")},
    };
    OutputView view(&doc, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A name without an extension gets the default one.
        const QString first = Path(QStringLiteral("first-%1").arg(c.suffix));
        // The hyphen leaves the typed name without an extension: "first-wmf" is answered and
        // "first-wmf.wmf" must be written.
        const QString written = first + "." + c.suffix;
        // Emptying the record makes entry 0 of the asked list the request of the command that
        // follows.
        prompt.Clear();
        prompt.AnswerFile(first);
        ASSERT_TRUE(view.OnCommand(c.command));
        ASSERT_EQ(prompt.AskedList().size(), 1);
        const FileRequest& r = prompt.AskedList()[0].request;
        EXPECT_EQ(prompt.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::SaveFile);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.filters, c.filters);
        EXPECT_EQ(r.defaultSuffix, c.suffix);
        EXPECT_EQ(r.initialPath, QString()) << "nothing exported yet in this kind";
        EXPECT_TRUE(ReadAll(written).startsWith(c.magic));

        // The second export offers the name of the first; cancelling it writes nothing.
        prompt.Clear();
        // Nothing is queued now, so this request is cancelled. The name offered must be the
        // completed one with its suffix, not the one typed.
        ASSERT_TRUE(view.OnCommand(c.command));
        ASSERT_EQ(prompt.AskedList().size(), 1);
        EXPECT_EQ(prompt.AskedList()[0].request.initialPath, written);
        EXPECT_TRUE(prompt.Messages().isEmpty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6) << "the two PDF kinds share a first name";
    EXPECT_EQ(CPageOutput::LastName(CPageOutput::Export::Metafile), Path("first-wmf.wmf"));
    EXPECT_EQ(CPageOutput::LastName(CPageOutput::Export::EnhMetafile), Path("first-emf.emf"));
    EXPECT_EQ(CPageOutput::LastName(CPageOutput::Export::Bitmap), Path("first-bmp.bmp"));
    EXPECT_EQ(CPageOutput::LastName(CPageOutput::Export::AnswerKey), Path("first-pdf.pdf"));
}

// Names are kept by kind of export and not by view, so the second view is offered what the first
// one wrote.
TEST_F(PageOutputTest, MetafileNameIsSharedByBothViewsButNotWithEnhancedMetafiles) {
    DrawingFakeDocument other;
    OutputView wordSearch(&doc, true);
    OutputView crossword(&other, false);
    prompt.AnswerFile(Path("ws.wmf"));
    wordSearch.OnCommand(Cmd::ExportMetafile);
    prompt.AnswerFile(Path("xw.wmf"));
    crossword.OnCommand(Cmd::ExportMetafile);
    crossword.OnCommand(Cmd::ExportEnhMetafile); // cancelled
    // The prompter is not cleared in between, so the list holds the three requests in order:
    // ws.wmf, xw.wmf and the cancelled enhanced metafile.
    const auto& asked = prompt.AskedList();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[1].request.initialPath, Path("ws.wmf"));
    EXPECT_EQ(asked[2].request.initialPath, QString());
    // Both record with window and viewport of the page's size (what is drawn of it included):
    // one unit a dot.
    const PageSize extent = PageExport::PictureExtent(doc, {}, MetafileSurface::Reference::Screen());
    const QSize page(extent.cx, extent.cy);
    EXPECT_EQ(WmfWindowExtent(ReadAll(Path("ws.wmf"))), page);
    EXPECT_EQ(WmfWindowExtent(ReadAll(Path("xw.wmf"))), page);
}

TEST_F(PageOutputTest, FailedWritesAreReportedAndLeaveNoFile) {
    OutputView view(&doc, false);
    // The folder does not exist, so the file cannot be created whatever the export does.
    const QString missing = Path("no-such-folder/page.emf");
    prompt.AnswerFile(missing);
    view.OnCommand(Cmd::ExportEnhMetafile);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].startsWith("The picture could not be written to"));
    EXPECT_FALSE(QFile::exists(missing));

    // A page beyond the metafile's 16-bit coordinates is refused, not written wrongly.
    prompt.Clear();
    // At 96 dots per inch, 400 inches are 38400 dots, past the 32767 a signed 16-bit coordinate
    // can hold.
    doc.gridInchesY = 400;
    prompt.AnswerFile(Path("huge.wmf"));
    view.OnCommand(Cmd::ExportMetafile);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].startsWith("The page is too large for a Windows metafile."));
    EXPECT_FALSE(QFile::exists(Path("huge.wmf")));
}

// A disk that fills part way through an export: reported, and the picture that was there stays.
TEST_F(PageOutputTest, AnExportCutShortIsReportedAndKeepsTheOldFile) {
    OutputView view(&doc, false);
    for (const auto& [command, name] :
         {std::pair{int(Cmd::ExportMetafile), "old.wmf"}, std::pair{int(Cmd::ExportEnhMetafile), "old.emf"},
          std::pair{int(Cmd::ExportBitmap), "old.bmp"}, std::pair{int(Cmd::ExportPng), "old.png"},
          std::pair{int(Cmd::ExportSvg), "old.svg"}, std::pair{int(Cmd::ExportPdf), "old.pdf"}}) {
        SCOPED_TRACE(name);
        // The old content is only 11 bytes, well under the limit of 64 set below, and differs from
        // what any of the exports writes.
        QFile old(Path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();
        prompt.Clear();
        prompt.AnswerFile(Path(name));
        {
            // The inner braces keep the limit object alive for the command alone; the checks and
            // the next round's old file come after it is gone.
            FileSizeLimit limit(64);
            // If no limit were in force, the export would simply succeed and the checks below
            // would fail for the wrong reason.
            ASSERT_TRUE(limit.Active());
            view.OnCommand(command);
        }
        ASSERT_EQ(prompt.Messages().size(), 1);
        EXPECT_TRUE(prompt.Messages()[0].startsWith("The picture could not be written to"));
        EXPECT_EQ(ReadAll(Path(name)), QByteArray("old picture"));
    }
    // The exact list also catches a partly written file left under another name beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"old.bmp", "old.emf", "old.pdf", "old.png", "old.svg", "old.wmf"}));
}

TEST_F(PageOutputTest, BitmapHoldsThePageAtScreenSize) {
    OutputView view(&doc, true);
    prompt.AnswerFile(Path("page.bmp"));
    view.OnCommand(Cmd::ExportBitmap);
    QImage image;
    // Naming the format makes the load fail if the content is not a bitmap, whatever the suffix
    // says.
    ASSERT_TRUE(image.load(Path("page.bmp"), "BMP"));
    // Three inches at 96 dots per inch, and the line across the grid, which ends a dot further.
    EXPECT_EQ(image.width(), 288 + 1);
    EXPECT_EQ(image.size(), QSize(doc.Drawer().PageExtent.cx + 1, doc.Drawer().PageExtent.cy));
    // One sample lies ten dots inside the grid, on its dark fill; the other lies in the extra last
    // column near the top, where the background must be white.
    const PageRect g = doc.Drawer().GridRect;
    EXPECT_EQ(image.pixelColor(g.left + 10, g.top + 10), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(image.pixelColor(image.width() - 1, 2), QColor(Qt::white));
}

TEST(CPrintJob, CentringShiftIsHalfTheFreeSpaceTruncatedTowardZero) {
    struct Case {
        int area, extent, shift;
    };
    // The odd negative cases tell truncation from rounding down: 100 - 151 is -51 and gives -25,
    // not -26, while 100 - 153 is -53 and gives -26.
    for (const Case c : {Case{100, 60, 20}, Case{101, 60, 20}, Case{100, 100, 0}, Case{100, 150, -25},
                         Case{100, 151, -25}, Case{100, 153, -26}}) {
        SCOPED_TRACE(testing::Message() << c.area << " " << c.extent);
        EXPECT_EQ(CPrintJob::CentringShift(c.area, c.extent), c.shift);
    }
}

namespace {
// Prints to a PDF file on A4 with 20 mm margins and reads the pages back.
class PrintTest : public PageOutputTest {
protected:
    void SetUp() override {
        PageOutputTest::SetUp();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path("page.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        printer.setResolution(600);
        // CPrintJob holds a pointer to this fixture's printer, so TearDown has to take it back
        // before the member is destroyed.
        CPrintJob::SetPrinter(&printer);
        CPrintJob::SetDialogStep({});
        CPrintJob::SetPreviewStep({});
    }
    void TearDown() override {
        CPrintJob::SetPrinter(nullptr);
        CPrintJob::SetDialogStep({});
        CPrintJob::SetPreviewStep({});
    }
    static testing::AssertionResult HavePoppler() {
        // The first tool that is missing decides the result, so the failure message names that
        // tool.
        const testing::AssertionResult render = HaveTool("pdftoppm", "poppler-utils");
        return render ? HaveTool("pdfinfo", "poppler-utils") : render;
    }
    int PdfPages() {
        QProcess p;
        p.start("pdfinfo", {Path("page.pdf")});
        p.waitForFinished(30000);
        // Without a "Pages:" line, as when the file is missing or unreadable, the result is -1 and
        // cannot pass for a page count.
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (line.startsWith("Pages:"))
                return line.mid(6).trimmed().toInt();
        return -1;
    }
    // The first page at 50 dots per inch.
    QImage Render(const QString& name) {
        QProcess p;
        // With -singlefile, pdftoppm adds no page number, so the picture is exactly name.png. A
        // failed run gives a null image.
        p.start("pdftoppm", {"-r", "50", "-png", "-singlefile", Path("page.pdf"), Path(name)});
        p.waitForFinished(30000);
        return QImage(Path(name + ".png"));
    }
    // Box of the dark grid block.
    static QRect DarkBox(const QImage& img) {
        // The box starts null and grows by one-pixel rectangles. The threshold 0x80 lies between
        // the fill's grey of 0x40 and white, so black text counts too; a page with nothing dark
        // gives width 0.
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 0x80)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QPrinter printer{QPrinter::HighResolution};
};
} // namespace

TEST_F(PrintTest, CancelledDialogPrintsNothing) {
    bool asked = false;
    // Returning false stands for Cancel. The flag proves that the dialog was reached; otherwise
    // the absence of a draw and a file would prove nothing.
    CPrintJob::SetDialogStep([&](QPrintDialog& dialog) {
        asked = true;
        EXPECT_EQ(dialog.maxPage(), 1);
        return false;
    });
    OutputView view(&doc, true);
    view.OnCommand(Cmd::FilePrint);
    EXPECT_TRUE(asked);
    EXPECT_EQ(doc.draws, 0);
    EXPECT_FALSE(QFile::exists(Path("page.pdf")));
}

TEST_F(PrintTest, PageSitsTopLeftOrCentredOnOnePage) {
    ASSERT_TRUE(HavePoppler());
    doc.Page().Title = "T"; // the grid block is the widest part of the page
    // Rendered at 50 dots per inch, the margin is about 39.4 pixels and the A4 page about 413.4 by
    // 584.6.
    const double mm20 = 20 / 25.4 * 50;
    const double pageW = 210 / 25.4 * 50, pageH = 297 / 25.4 * 50;
    for (int centre : {0, 1}) {
        SCOPED_TRACE(centre);
        doc.Page().Centre = centre;
        // The first round's file must go, or a second print that wrote nothing would be judged by
        // it.
        QFile::remove(Path("page.pdf"));
        CPrintJob::SetDialogStep([](QPrintDialog&) { return true; });
        OutputView view(&doc, true);
        ASSERT_TRUE(view.OnCommand(Cmd::FilePrint));
        ASSERT_EQ(PdfPages(), 1);
        const QImage img = Render(QStringLiteral("centre%1").arg(centre));
        ASSERT_FALSE(img.isNull());
        const QRect block = DarkBox(img);
        EXPECT_NEAR(block.width(), 150, 2); // three inches: no scaling
        // Centred, the block starts at (413.4 - 150) / 2, about 131.7; otherwise it starts at the
        // margin, 39.4.
        EXPECT_NEAR(block.left(), centre ? (pageW - 150) / 2 : mm20, 2);
        // The page's extent on the printer; the dark box starts with the black title at the page's top.
        const PageSize extent = [&] {
            // Only the layout is run here, so a one-pixel image will do: what counts is its
            // resolution, 600 dots per inch or 23622 per metre.
            QImage dummy(1, 1, QImage::Format_RGB32);
            dummy.setDotsPerMeterX(600 * 10000 / 254);
            dummy.setDotsPerMeterY(600 * 10000 / 254);
            QPainter p(&dummy);
            PainterSurface s(p, &dummy, 600);
            doc.LayoutPage(s);
            return doc.Drawer().PageExtent;
        }();
        if (!centre) {
            EXPECT_NEAR(block.left(), mm20, 2);
            EXPECT_NEAR(block.top(), mm20, 2);
        } else {
            // Converts the height from printer dots at 600 per inch to rendered pixels at 50 per
            // inch, so 1200 dots become 100 pixels.
            const double extentH = extent.cy * 50.0 / 600;
            EXPECT_NEAR(block.center().x(), pageW / 2, 2);
            EXPECT_NEAR(block.top(), mm20 + (pageH - 2 * mm20 - extentH) / 2, 2);
        }
    }
}

TEST_F(PrintTest, PageTooLargeForTheSheetIsScaledDownWholeOntoOne) {
    ASSERT_TRUE(HavePoppler());
    // The fake page has no list to cut: too tall or too wide, it is made smaller, never cut off.
    const double mm20 = 20 / 25.4 * 50;
    const double pageW = 210 / 25.4 * 50, pageH = 297 / 25.4 * 50;
    struct Case {
        double inchesX, inchesY;
    };
    OutputView view(&doc, true);
    for (const Case c : {Case{3, 20}, Case{10, 2}}) {
        doc.gridInchesX = c.inchesX;
        doc.gridInchesY = c.inchesY;
        for (int centre : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.inchesX << " x " << c.inchesY << " centre " << centre);
            doc.Page().Centre = centre;
            QFile::remove(Path("page.pdf"));
            view.OnCommand(Cmd::FilePrintDirect);
            ASSERT_EQ(PdfPages(), 1);
            const QRect block = DarkBox(Render(QStringLiteral("large%1").arg(centre)));
            EXPECT_GE(block.top(), mm20 - 2);
            EXPECT_GE(block.left(), mm20 - 2);
            EXPECT_LE(block.bottom(), pageH - mm20 + 2);
            EXPECT_LE(block.right(), pageW - mm20 + 2);
            const bool tall = c.inchesY > 10;
            // Scaled to the printable area's height, or to its width.
            EXPECT_NEAR(tall ? block.height() : block.width(), tall ? pageH - 2 * mm20 : pageW - 2 * mm20,
                        0.1 * mm20 + 3);
            if (centre) {
                EXPECT_NEAR(block.center().x(), pageW / 2, 2);
            }
        }
    }
    // After printing, the drawer holds the screen's rectangles again for hit tests.
    EXPECT_EQ(doc.Drawer().GridRect.right, 960);
}

// The full 30 by 30 crossword with its 90 clues is taller than any sheet: it goes on over further
// sheets, cut only between clue lines, with the title and grid whole on the first sheet, the same
// in print and in the PDF with its answer key.
TEST_F(PrintTest, LongPageGoesOnOverSheetsWithEveryClueWhole) {
    ASSERT_TRUE(HavePoppler());
    const QString fixture = QStringLiteral(TEST_FIXTURES_DIR "/page/full30.xwd");
    const QStringList clues = PdfLines::ClueLines(fixture);
    ASSERT_EQ(clues.size(), 90);
    CXWordDoc crossword;
    ASSERT_TRUE(crossword.OnOpenDocument(fixture));
    OutputView view(&crossword, false);
    // Pixels of the grid's square fill on each sheet.
    auto gridOn = [&](int sheet) {
        QProcess p;
        const QString name = Path(QStringLiteral("sheet%1").arg(sheet));
        p.start("pdftoppm", {"-r", "30", "-png", "-singlefile", "-f", QString::number(sheet), "-l",
                             QString::number(sheet), Path("page.pdf"), name});
        p.waitForFinished(30000);
        const QImage img(name + ".png");
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == qRgb(0xFF, 0xFF, 0xC0))
                    box |= QRect(x, y, 1, 1);
        return std::pair{box, img.height()};
    };
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        printer.setPageSize(QPageSize(paper));
        // The grid's width at 30 dots per inch, from its layout on the printer: the page is wider
        // than the printable area, so it is made just narrow enough, and no smaller (as it would
        // be if the Across list had to go on the first sheet whole).
        const double gridWidth = [&] {
            QImage dummy(1, 1, QImage::Format_RGB32);
            QPainter p(&dummy);
            PainterSurface s(p, &printer, 600);
            crossword.LayoutPage(s);
            const CPageDrawer& d = crossword.Drawer();
            const double width = std::max(d.PageExtent.cx, d.TitleRect.right);
            // The fixture's last column holds no answer square, so no fill.
            return d.GridRect.Width() * 29 / 30 * std::min(1.0, printer.width() / width) * 30.0 / 600;
        }();
        for (int centre : {0, 1}) {
            SCOPED_TRACE(testing::Message() << QPageSize::name(paper).toStdString() << " centre " << centre);
            crossword.Page().Centre = centre;
            QFile::remove(Path("page.pdf"));
            ASSERT_TRUE(view.OnCommand(Cmd::FilePrintDirect));
            const QStringList sheets = PdfLines::SheetTexts(Path("page.pdf"));
            ASSERT_EQ(sheets.size(), PdfPages());
            EXPECT_GE(sheets.size(), 2);
            EXPECT_TRUE(PdfLines::EachOnceWhole(sheets, clues));
            EXPECT_TRUE(PdfLines::EachOnceWhole(sheets, {"Thirty by thirty", "Across", "Down"}));
            EXPECT_TRUE(sheets[0].contains(" Thirty by thirty "));
            const auto [grid, height] = gridOn(1);
            EXPECT_NEAR(grid.width(), gridWidth, 2) << "scaled only to fit across the sheet";
            EXPECT_LT(grid.bottom(), height - 20 / 25.4 * 30) << "the whole grid above the bottom margin";
            for (int n = 2; n <= sheets.size(); ++n)
                EXPECT_TRUE(gridOn(n).first.isEmpty()) << "sheet " << n;
        }
    }
    // The PDF with its answer key: the key's sheets are placed as the puzzle's.
    crossword.Page().Centre = 0;
    printer.setPageSize(QPageSize(QPageSize::A4));
    prompt.AnswerFile(Path("key.pdf"));
    ASSERT_TRUE(view.OnCommand(Cmd::ExportAnswerKey));
    const QStringList sheets = PdfLines::SheetTexts(Path("key.pdf"));
    ASSERT_GE(sheets.size(), 4);
    ASSERT_EQ(sheets.size() % 2, 0);
    const int half = int(sheets.size()) / 2;
    EXPECT_TRUE(PdfLines::EachOnceWhole(sheets.mid(0, half), clues));
    EXPECT_TRUE(PdfLines::EachOnceWhole(sheets.mid(half), clues));
}

TEST_F(PrintTest, PreviewPaintsThePageOnThePrinter) {
    QImage shot;
    int drawsWhileShown = 0;
    // The step receives the dialog in place of a user, so the test itself has to show it, let it
    // paint and close it.
    CPrintJob::SetPreviewStep([&](QPrintPreviewDialog& dialog) {
        dialog.resize(800, 700);
        dialog.show();
        // Painting is driven by events, so several rounds are run to let the preview lay itself
        // out and draw.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        // Read before the grab, which may paint again and would hide a preview that had drawn
        // nothing by itself.
        drawsWhileShown = doc.draws;
        shot = dialog.grab().toImage();
        dialog.close();
    });
    OutputView view(&doc, false);
    view.OnCommand(Cmd::FilePrintPreview);
    EXPECT_GE(drawsWhileShown, 1);
    EXPECT_FALSE(shot.isNull());
    // The picture is kept for viewing only when this variable names a folder; the test's result
    // does not depend on it.
    if (qEnvironmentVariableIsSet("PUZZLE_SHOT_DIR"))
        shot.save(QDir(qEnvironmentVariable("PUZZLE_SHOT_DIR")).filePath("preview.png"));
}

TEST_F(PrintTest, PreviewShowsTheSheetsThePrintMakes) {
    CXWordDoc crossword;
    ASSERT_TRUE(crossword.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/page/full30.xwd")));
    OutputView view(&crossword, false);
    int previewPages = 0;
    CPrintJob::SetPreviewStep([&](QPrintPreviewDialog& dialog) {
        dialog.show();
        for (int i = 0; i < 20 && previewPages == 0; ++i) {
            QApplication::processEvents();
            if (auto* pages = dialog.findChild<QPrintPreviewWidget*>())
                previewPages = pages->pageCount();
        }
        dialog.close();
    });
    view.OnCommand(Cmd::FilePrintPreview);
    CPrintJob job(crossword);
    EXPECT_GE(previewPages, 2);
    EXPECT_EQ(previewPages, job.Sheets(printer).SheetCount());
}

TEST_F(PrintTest, PrintDialogOffersTheSheetsAndPrintsTheRangeChosen) {
    ASSERT_TRUE(HavePoppler());
    CXWordDoc crossword;
    ASSERT_TRUE(crossword.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/page/full30.xwd")));
    OutputView view(&crossword, false);
    const int sheets = CPrintJob(crossword).Sheets(printer).SheetCount();
    ASSERT_GE(sheets, 2);
    CPrintJob::SetDialogStep([&](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.maxPage(), sheets);
        dialog.printer()->setPrintRange(QPrinter::PageRange);
        dialog.printer()->setFromTo(2, 2);
        return true;
    });
    ASSERT_TRUE(view.OnCommand(Cmd::FilePrint));
    const QStringList printed = PdfLines::SheetTexts(Path("page.pdf"));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_FALSE(printed[0].contains("Thirty by thirty")) << "the second sheet alone";
    EXPECT_TRUE(printed[0].contains(QRegularExpression(" \\d+\\. ")));
}
