#include "ui/PuzzlePicture.h"

#include "ui/Twips.h"

#include <QPainter>

PuzzlePicture::PuzzlePicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFont(Twips::FormFont());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void PuzzlePicture::EnsureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size() * ratio;
    if (image_.size() == size && !image_.isNull())
        return;
    QImage fresh(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, image_);
    }
    image_ = fresh;
}

void PuzzlePicture::Clear() {
    EnsureImage();
    image_.fill(Qt::white);
    blank_ = true;
    update();
}

void PuzzlePicture::DrawLines(const std::vector<PuzzleDisplay::Line>& lines) {
    EnsureImage();
    QPainter p(&image_);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1)); // one pixel wide, as on the original
    const qreal dpi = Twips::ScreenDpi();
    for (const auto& l : lines)
        p.drawLine(Twips::ToPixels(l.x1, dpi), Twips::ToPixels(l.y1, dpi), Twips::ToPixels(l.x2, dpi),
                   Twips::ToPixels(l.y2, dpi));
    blank_ = blank_ && lines.empty();
    update();
}

void PuzzlePicture::DrawLetters(const std::vector<PuzzleDisplay::Letter>& letters) {
    EnsureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const qreal dpi = Twips::ScreenDpi();
    const QFontMetrics metrics(font());
    for (const auto& l : letters)
        p.drawText(QPoint(Twips::ToPixels(l.x, dpi), Twips::ToPixels(l.y, dpi) + metrics.ascent()), l.text);
    blank_ = blank_ && letters.empty();
    update();
}

void PuzzlePicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    EnsureImage();
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), image_);
}

void PuzzlePicture::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    EnsureImage();
}
