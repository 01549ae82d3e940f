/*
 * Keeps lines and letters in design twips and redraws them at the widget's current size. DrawLines
 * and DrawLetters append to what is there, so a new puzzle needs Clear first. Paint works in
 * coordinates that start at the inside of the frame, which lets paintEvent and Image share it.
 */
#include "ui/PuzzlePicture.h"

#include "ui/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PuzzlePicture::PuzzlePicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFont(Twips::FormFont());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void PuzzlePicture::Clear() {
    lines_.clear();
    letters_.clear();
    update();
}

void PuzzlePicture::DrawLines(const std::vector<PuzzleDisplay::Line>& lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    update();
}

void PuzzlePicture::DrawLetters(const std::vector<PuzzleDisplay::Letter>& letters) {
    letters_.insert(letters_.end(), letters.begin(), letters.end());
    update();
}

// At 96 dpi the design size is 345 pixels, or 343 inside a one-pixel frame, so a picture with 686
// pixels inside on its shorter side gives 2. A smaller picture still gives 1: the drawing is
// cropped, not shrunk.
double PuzzlePicture::Growth() const {
    // At its design size the picture is PictureSide twips square, its frame included.
    const double designInside = Twips::ToPixels(PuzzleDisplay::PictureSide) - 2 * frameWidth();
    const QSize inside = contentsRect().size();
    const double side = std::min(inside.width(), inside.height());
    return designInside > 0 ? std::max(side, designInside) / designInside : 1.0;
}

// At the design size every position is rounded to the pixel it always had; the square of the
// drawing is centred in a picture that is not square.
void PuzzlePicture::Paint(QPainter& p) const {
    const double growth = Growth();
    const double k = growth * Twips::ScreenDpi() / Twips::PerInch; // pixels per design twip
    const QRect inside = contentsRect();
    const double drawn = (Twips::ToPixels(PuzzleDisplay::PictureSide) - 2 * frameWidth()) * growth;
    // When the picture is smaller than the drawing, the origin is negative and the overflow is
    // shared between both sides. Flooring keeps the origin on a whole pixel.
    const QPointF origin(std::floor((inside.width() - drawn) / 2), std::floor((inside.height() - drawn) / 2));
    auto at = [&](int x, int y) {
        return QPoint(static_cast<int>(std::lround(origin.x() + x * k)),
                      static_cast<int>(std::lround(origin.y() + y * k)));
    };
    p.fillRect(QRect(QPoint(0, 0), inside.size()), Qt::white);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 0)); // one pixel wide at any size, as on the original
    for (const auto& l : lines_)
        p.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
    if (letters_.empty())
        return;
    // Only the letters depend on the font, which grows by the same factor as the positions so that
    // they keep their place in the boxes.
    QFont letterFont = font();
    letterFont.setPointSizeF(font().pointSizeF() * growth);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(letterFont);
    p.setPen(ink);
    // Stored positions are top-left corners, but drawText takes the baseline, so each letter is
    // moved down by the ascent of the grown font.
    const QFontMetrics metrics(letterFont);
    for (const auto& l : letters_)
        p.drawText(at(l.x, l.y) + QPoint(0, metrics.ascent()), l.text);
}

QImage PuzzlePicture::Image() const {
    const qreal ratio = devicePixelRatioF();
    // The size is raised to at least 1 by 1 because a QPainter can't paint on an empty image.
    // Multiplying by the ratio, and setting it on the image below, keeps Paint in logical pixels
    // at full screen sharpness.
    QImage image(contentsRect().size().expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    Paint(p);
    return image;
}

void PuzzlePicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    // Moves the origin inside the frame, as Paint expects; the clip then keeps an oversized
    // drawing from covering the frame.
    p.translate(contentsRect().topLeft());
    p.setClipRect(QRect(QPoint(0, 0), contentsRect().size()));
    Paint(p);
}
