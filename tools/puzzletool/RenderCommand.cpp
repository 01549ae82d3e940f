// puzzletool render: the page of a word search or crossword as PNG, PDF or SVG, painted by the
// document's page drawer at a chosen resolution.
#include "Commands.h"

#include "ArgParser.h"
#include "Console.h"
#include "DocumentFiles.h"
#include "Help.h"
#include "Options.h"
#include "OutputFile.h"
#include "ToolError.h"

#include "page/CPageDocument.h"
#include "page/PainterSurface.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace {

int DotsPerMeter(int dpi) {
    return int(std::lround(dpi / 0.0254));
}

// The page extent on a device of this resolution: the drawer lays the page out without painting.
QSize MeasurePage(CPageDocument& doc, int dpi) {
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(DotsPerMeter(dpi));
    probe.setDotsPerMeterY(DotsPerMeter(dpi));
    QPainter painter(&probe);
    PainterSurface surface(painter, &probe, dpi);
    doc.LayoutPage(surface);
    painter.end();
    const PageSize extent = doc.Drawer().PageExtent;
    return QSize(std::max(1, int(extent.cx)), std::max(1, int(extent.cy)));
}

QByteArray RenderPng(CPageDocument& doc, int dpi, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(dpi));
    image.setDotsPerMeterY(DotsPerMeter(dpi));
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, &image, dpi);
    doc.DrawPage(surface);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw BadInput(QStringLiteral("the PNG image could not be made"));
    return buffer.data();
}

QByteArray RenderPdf(CPageDocument& doc, int dpi, QSize size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setTitle(doc.Title());
        writer.setCreator(QStringLiteral("puzzletool"));
        writer.setPageSize(QPageSize(QSizeF(double(size.width()) / dpi, double(size.height()) / dpi),
                                     QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            throw BadInput(QStringLiteral("the PDF page could not be made"));
        PainterSurface surface(painter, &writer, dpi);
        doc.DrawPage(surface);
        painter.end();
    }
    return buffer.data();
}

QByteArray RenderSvg(CPageDocument& doc, int dpi, QSize size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(dpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(doc.Title());
    svg.setDescription(QStringLiteral("Drawn by puzzletool"));
    QPainter painter;
    if (!painter.begin(&svg))
        throw BadInput(QStringLiteral("the SVG picture could not be made"));
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PainterSurface surface(painter, &svg, dpi);
    doc.DrawPage(surface);
    painter.end();
    return buffer.data();
}

} // namespace

namespace Commands {

int Render(const QStringList& argv) {
    ArgParser args;
    args.AddOption(QStringLiteral("output"), true, false, QLatin1Char('o'));
    args.AddOption(QStringLiteral("dpi"), true);
    args.AddOption(QStringLiteral("no-answers"), false);
    args.AddOption(QStringLiteral("no-clues"), false);
    args.AddOption(QStringLiteral("help"), false, false, QLatin1Char('h'));
    args.Parse(argv);
    if (args.IsSet(QStringLiteral("help"))) {
        Console::Out(Help::Render());
        return ExitOk;
    }
    if (args.Positionals().size() != 1)
        throw UsageError(QStringLiteral("give exactly one file to render"));
    const QString path = args.Positionals().first();
    const QString out = Options::RequireOutput(args, QStringLiteral("render"));
    const QString format = Options::Extension(out);
    if (format != QLatin1String("png") && format != QLatin1String("pdf") && format != QLatin1String("svg"))
        throw UsageError(QStringLiteral("%1: the output is a .png, .pdf or .svg file").arg(out));
    const int dpi =
        args.IsSet(QStringLiteral("dpi"))
            ? Options::ParseInt(QStringLiteral("--dpi"), args.Value(QStringLiteral("dpi")), 24, 1200)
            : 96;
    const DocumentFiles::Kind kind = DocumentFiles::KindOf(path);
    if (kind != DocumentFiles::Kind::WordSearch && kind != DocumentFiles::Kind::Crossword)
        throw BadInput(
            QStringLiteral("%1: only word search (.pzl) and crossword (.xwd) pages are rendered").arg(path));

    const auto doc = DocumentFiles::OpenPageDocument(QStringLiteral("render"), path);
    // Only the picture changes; the file is not written back.
    if (args.IsSet(QStringLiteral("no-answers")))
        doc->Page().ShowAnswers = 0;
    if (args.IsSet(QStringLiteral("no-clues")))
        doc->Page().ShowClues = 0;

    const QSize size = MeasurePage(*doc, dpi);
    QByteArray bytes;
    if (format == QLatin1String("png"))
        bytes = RenderPng(*doc, dpi, size);
    else if (format == QLatin1String("pdf"))
        bytes = RenderPdf(*doc, dpi, size);
    else
        bytes = RenderSvg(*doc, dpi, size);
    OutputFile::Write(out, bytes);
    return ExitOk;
}

} // namespace Commands
