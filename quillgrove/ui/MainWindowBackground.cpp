/*
 * Paints a grid of cell frames, 5 rows by 3 columns, behind the window's child widgets. FrameLines
 * computes the lines in twips, and paintEvent turns them into pixels at the screen's resolution on
 * each repaint, so nothing is cached.
 */
#include "ui/MainWindowBackground.h"

#include "ui/Twips.h"

#include <QPainter>

MainWindowBackground::MainWindowBackground(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void MainWindowBackground::SetFramesShown(bool shown) {
    framesShown_ = shown;
    update();
}

std::vector<MainWindowBackground::FrameLine> MainWindowBackground::FrameLines() {
    std::vector<FrameLine> lines;
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 2; ++j) {
            // The third column starts at 240 + 1080 * 2 = 2400 and the fifth row at 240 + 960 * 4
            // = 4080.
            const int x = 240 + 1080 * j;
            const int y = 240 + 960 * i;
            lines.push_back({x, y, x + 975, y, false});
            lines.push_back({x, y, x, y + 855, false});
            // Horizontal lines run 15 twips, one pixel at 96 dpi, past the right side at x + 960.
            lines.push_back({x, y + 855, x + 975, y + 855, true});
            lines.push_back({x + 960, y, x + 960, y + 855, true});
        }
    }
    return lines;
}

void MainWindowBackground::paintEvent(QPaintEvent*) {
    if (!framesShown_)
        return;
    QPainter p(this);
    const qreal dpi = Twips::ScreenDpi();
    for (const FrameLine& l : FrameLines()) {
        p.setPen(l.light ? QColor(255, 251, 240) : QColor(128, 128, 128));
        p.drawLine(Twips::ToPixels(l.x1, dpi), Twips::ToPixels(l.y1, dpi), Twips::ToPixels(l.x2, dpi),
                   Twips::ToPixels(l.y2, dpi));
    }
}
