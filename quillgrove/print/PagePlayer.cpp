/*
 * Draws a page's recorded lines and texts at any size by letting the painter's transform turn
 * twips into device units. Scale picks the largest factor at which both sides fit, TargetOnPaper
 * uses it to place the page on a sheet, and Play uses it to draw. Operations are painted in list
 * order, so a later opaque text hides what lies under its box.
 */
#include "print/PagePlayer.h"

#include "print/PrintFontMaker.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {
// A box line's width in twips per unit of the control's line width: width 5 is a one-point line.
constexpr double TwipsPerLineUnit = 4;
} // namespace

double PagePlayer::Scale(const QRectF& target) {
    return std::min(target.width() / PrintDocument::PageWidth, target.height() / PrintDocument::PageHeight);
}

QRectF PagePlayer::TargetOnPaper(const QSizeF& printable) {
    const double scale = Scale(QRectF(QPointF(0, 0), printable));
    // The width left over is split evenly: a page 500 units wide on a printable width of 600
    // starts at 50.
    return QRectF((printable.width() - PrintDocument::PageWidth * scale) / 2, 0,
                  PrintDocument::PageWidth * scale, PrintDocument::PageHeight * scale);
}

void PagePlayer::Play(QPainter& painter, const PrintDocument::Page& page, const QRectF& target) {
    const double scale = Scale(target);
    // An empty target has nothing to draw on, and a scale of 0 would give a transform that cannot
    // be inverted.
    if (scale <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The move comes before the scaling because the target's corner is in device units; from the
    // scaling on, coordinates, the clip included, are twips.
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, PrintDocument::PageWidth, PrintDocument::PageHeight));
    for (const PrintOp& op : page) {
        if (op.kind == PrintOp::Kind::Line) {
            const double twips = op.lineWidth * TwipsPerLineUnit;
            QPen pen(Qt::black);
            // Width 5 is 20 twips; at a scale of 0.03 that is 0.6 of a dot, so a cosmetic pen,
            // whose width ignores the transform, draws one full dot.
            if (twips * scale < 1) {
                pen.setCosmetic(true);
                pen.setWidthF(1);
            } else {
                pen.setWidthF(twips);
            }
            // Square caps reach half a pen width past each end, which fills the corners where box
            // lines meet.
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
            continue;
        }
        const QFont font = PrintFontMaker::Make(op.font);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        if (!op.transparent)
            painter.fillRect(QRectF(op.x, op.y, op.width, op.height), Qt::white);
        painter.setPen(Qt::black);
        // The recorded y is the top of the text, while drawText wants the baseline, hence the
        // ascent.
        painter.drawText(QPointF(op.x, op.y + metrics.ascent()), op.text);
    }
    painter.restore();
}
