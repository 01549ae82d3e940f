/*
 * Paints toolbar button pictures in code, without image files. Picture() draws the face and the
 * bevel in button coordinates, then moves and scales the painter so that DrawSymbol() can work in
 * a 32 by 32 box whatever the button's size. The helpers Page(), Letters() and Grid() draw shapes
 * that several symbols share or that need arithmetic. They leave their own pen, brush or font set
 * on the painter, so a symbol sets what it needs after calling them.
 */
#include "ui/ToolbarArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QColor kInk(30, 36, 60);
const QColor kPaper(255, 255, 250);
const QColor kBlue(52, 101, 164);
const QColor kRed(190, 40, 40);
const QColor kGreen(60, 130, 60);
const QColor kGold(220, 170, 40);

// Cuts a 6 unit corner from the upper right and draws the fold as two lines. For a page at (5, 3)
// of 22 by 26 the cut runs from (21, 3) to (27, 9), and the fold lines meet at (21, 9).
void Page(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    QPolygonF sheet;
    sheet << r.topLeft() << QPointF(r.right() - 6, r.top()) << QPointF(r.right(), r.top() + 6)
          << r.bottomRight() << r.bottomLeft();
    p.drawPolygon(sheet);
    p.drawLine(QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6));
}

void Letters(QPainter& p, const QRectF& r, const QString& text, double pixels, const QColor& colour) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Lets Qt choose another sans serif face where the named one is not installed.
    f.setStyleHint(QFont::SansSerif);
    // The size is in symbol units, because the painter is already scaled, and a fraction is cut
    // off.
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// A square grid of cells; '#' marks a black square.
void Grid(QPainter& p, double x, double y, double cell, const char* pattern, int columns) {
    // The pattern lists the cells row by row without separators, so its length must be a multiple
    // of columns, and columns must not be 0. 25 characters in 5 columns make 5 rows.
    const int rows = static_cast<int>(std::strlen(pattern)) / columns;
    p.fillRect(QRectF(x, y, cell * columns, cell * rows), kPaper);
    for (int k = 0; pattern[k] != '\0'; ++k) {
        // k % columns is the column and k / columns the row: with 5 columns, k = 9 is column 4 of
        // row 1. Characters other than '#' leave the paper showing.
        if (pattern[k] == '#')
            p.fillRect(QRectF(x + (k % columns) * cell, y + (k / columns) * cell, cell, cell), kInk);
    }
    p.setPen(QPen(kInk, 0.8));
    // One line more than there are columns, so the right edge is closed; the rows below do the
    // same for the bottom edge.
    for (int c = 0; c <= columns; ++c)
        p.drawLine(QPointF(x + c * cell, y), QPointF(x + c * cell, y + rows * cell));
    for (int r = 0; r <= rows; ++r)
        p.drawLine(QPointF(x, y + r * cell), QPointF(x + columns * cell, y + r * cell));
}

} // namespace

QPixmap ToolbarArt::Picture(Command command, bool pressed, QSize size, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels, but once the ratio is set, painting uses logical
    // units. A 40 by 40 button at ratio 2 has 80 by 80 pixels and is still drawn as 40 by 40.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // The content of a new pixmap is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF r(0, 0, size.width(), size.height());

    // The button face with its bevel: light above and left when up, dark when pressed.
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, pressed ? QColor(196, 194, 188) : QColor(240, 238, 232));
    face.setColorAt(1.0, pressed ? QColor(214, 212, 206) : QColor(208, 205, 198));
    p.fillRect(r, face);
    // The names fit the raised state: light is the top and left edge, dark the bottom and right.
    // Pressing swaps the two colours, which makes the face look sunken.
    const QColor light = pressed ? QColor(96, 96, 96) : QColor(255, 255, 255);
    const QColor dark = pressed ? QColor(255, 255, 255) : QColor(96, 96, 96);
    // Antialiasing would smear the one-unit bevel lines over neighbouring pixels, so it is off
    // until the bevel is done.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(light);
    p.drawLine(QPointF(0, 0), QPointF(r.width() - 1, 0));
    p.drawLine(QPointF(0, 0), QPointF(0, r.height() - 1));
    p.setPen(dark);
    p.drawLine(QPointF(0, r.height() - 1), QPointF(r.width() - 1, r.height() - 1));
    p.drawLine(QPointF(r.width() - 1, 0), QPointF(r.width() - 1, r.height() - 1));
    // A second, softer line just inside the bottom and right edges.
    p.setPen(pressed ? QColor(140, 140, 140) : QColor(160, 160, 160));
    p.drawLine(QPointF(1, r.height() - 2), QPointF(r.width() - 2, r.height() - 2));
    p.drawLine(QPointF(r.width() - 2, 1), QPointF(r.width() - 2, r.height() - 2));
    p.setRenderHint(QPainter::Antialiasing, true);

    // The symbol in a 32 by 32 box inside the bevel.
    const double inner = std::min(r.width(), r.height()) - 4.0;
    p.save();
    // Moving before scaling keeps the offsets in button units. A 40 by 36 button has inner = 32,
    // so the symbol starts at (4, 2) at scale 1; when pressed it starts at (5, 3) and seems to
    // move with the button.
    p.translate((r.width() - inner) / 2 + (pressed ? 1 : 0), (r.height() - inner) / 2 + (pressed ? 1 : 0));
    p.scale(inner / 32.0, inner / 32.0);
    DrawSymbol(p, command);
    p.restore();
    return pixmap;
}

// Later shapes cover earlier ones, so the order inside a case is part of the picture. Pen and
// brush are left changed at the end; the caller's save() and restore() contain that.
void ToolbarArt::DrawSymbol(QPainter& p, Command command) {
    switch (command) {
    case Command::Words:
        Page(p, QRectF(5, 3, 22, 26));
        Letters(p, QRectF(5, 6, 22, 10), QStringLiteral("ABC"), 8, kBlue);
        Letters(p, QRectF(5, 16, 22, 10), QStringLiteral("XYZ"), 8, kRed);
        break;
    case Command::Build: {
        Grid(p, 3, 3, 5, "#o###oooo###o#o#oooo###o#", 5);
        // A pencil filling in the grid.
        p.save();
        // The pencil is drawn upright around its own origin with the point at (0, 9). Turned by
        // -45 degrees it points to the lower right, with the tip near (28.4, 28.4).
        p.translate(22, 22);
        p.rotate(-45);
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(kGold);
        p.drawRect(QRectF(-2.5, -10, 5, 14));
        p.setBrush(QColor(240, 200, 170));
        p.drawPolygon(QPolygonF() << QPointF(-2.5, 4) << QPointF(2.5, 4) << QPointF(0, 9));
        p.setBrush(kRed);
        p.drawRect(QRectF(-2.5, -13, 5, 3));
        p.restore();
        break;
    }
    case Command::New: {
        Page(p, QRectF(6, 4, 20, 25));
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between the outer radius 7 and the inner radius
        // 3, which gives five points. Since y grows downwards, starting at -90 degrees puts the
        // first corner at the top, at (22, 2).
        for (int k = 0; k < 10; ++k) {
            const double radius = (k % 2 == 0) ? 7.0 : 3.0;
            const double angle = -3.14159265 / 2 + k * 3.14159265 / 5;
            star << QPointF(22 + radius * std::cos(angle), 9 + radius * std::sin(angle));
        }
        p.setPen(QPen(QColor(150, 110, 0), 0.8));
        p.setBrush(kGold);
        p.drawPolygon(star);
        break;
    }
    case Command::Descriptions:
        Page(p, QRectF(5, 3, 22, 26));
        p.setPen(QPen(kBlue, 1.6));
        // Rows at y = 9, 13, 17, 21 and 25, ending in turn at x = 23 and x = 19 like uneven lines
        // of text.
        for (int k = 0; k < 5; ++k)
            p.drawLine(QPointF(9, 9 + 4 * k), QPointF(k % 2 == 0 ? 23 : 19, 9 + 4 * k));
        Letters(p, QRectF(5, 3, 8, 7), QStringLiteral("1."), 5, kRed);
        break;
    case Command::Title:
        Page(p, QRectF(5, 3, 22, 26));
        Letters(p, QRectF(5, 3, 22, 16), QStringLiteral("T"), 15, kRed);
        // Letters() leaves its red pen behind, and the two lines would be drawn in it.
        p.setPen(QPen(kInk, 1.0));
        p.drawLine(QPointF(9, 21), QPointF(23, 21));
        p.drawLine(QPointF(9, 25), QPointF(23, 25));
        break;
    case Command::Print:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(150, 150, 160));
        // Drawn over the lower end of the back sheet, which reaches y = 13, so the paper seems to
        // stick in the printer. The front sheet follows and lies on top.
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 19, 16, 10));
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(19, 26));
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(25, 15.5), 1.2, 1.2);
        break;
    case Command::SaveAs:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(QColor(200, 200, 205));
        p.drawRect(QRectF(10, 4, 12, 8));
        // fillRect() uses no pen, so this slot has no outline, unlike the rectangles around it.
        p.fillRect(QRectF(17, 5, 3, 6), kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 16, 16, 12));
        p.setPen(QPen(kBlue, 0.8));
        p.drawLine(QPointF(11, 20), QPointF(21, 20));
        p.drawLine(QPointF(11, 24), QPointF(21, 24));
        break;
    case Command::Open:
        p.setPen(QPen(QColor(120, 90, 10), 1.2));
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF() << QPointF(3, 8) << QPointF(11, 8) << QPointF(14, 11) << QPointF(27, 11)
                                  << QPointF(27, 27) << QPointF(3, 27));
        p.setBrush(QColor(250, 222, 130));
        // The front shares its two bottom corners with the back, (27, 27) and (3, 27), and leans
        // right at the top, so the folder looks open.
        p.drawPolygon(QPolygonF() << QPointF(7, 15) << QPointF(31, 15) << QPointF(27, 27) << QPointF(3, 27));
        break;
    case Command::Preview:
        Page(p, QRectF(4, 3, 18, 24));
        p.setPen(QPen(kInk, 1.6));
        // The alpha of 200 lets the page's edge show through the lens.
        p.setBrush(QColor(200, 230, 255, 200));
        p.drawEllipse(QPointF(17, 15), 7, 7);
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        // The handle starts where the lens ends: 45 degrees down from the centre (17, 15), radius
        // 7 reaches about (22, 20).
        p.drawLine(QPointF(22, 20), QPointF(28, 27));
        break;
    case Command::Settings: {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(150, 155, 165));
        for (int k = 0; k < 8; ++k) {
            // Saved and restored for each tooth, because the angle counts from the unturned
            // position and the turns would otherwise add up.
            p.save();
            p.translate(16, 16);
            p.rotate(45.0 * k);
            p.drawRect(QRectF(-2.5, -13, 5, 6));
            p.restore();
        }
        // The teeth reach inwards to 7 units from the centre, so this disc of radius 9 covers
        // their inner ends.
        p.drawEllipse(QPointF(16, 16), 9, 9);
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(16, 16), 3.5, 3.5);
        break;
    }
    case Command::Sound:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(90, 90, 100));
        p.drawPolygon(QPolygonF() << QPointF(4, 12) << QPointF(10, 12) << QPointF(17, 5) << QPointF(17, 27)
                                  << QPointF(10, 20) << QPointF(4, 20));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From
        // -60 over 120 degrees, each arc opens evenly to the right, and the three reach x = 22, 27
        // and 31.
        p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(13, 6, 14, 20), -60 * 16, 120 * 16);
        p.drawArc(QRectF(12, 2, 19, 28), -60 * 16, 120 * 16);
        break;
    case Command::Help:
        p.setPen(QPen(QColor(20, 60, 130), 1.2));
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        // The text box is the square around the circle, 4 to 28 both ways, so the centred
        // character sits in its middle.
        Letters(p, QRectF(4, 4, 24, 24), QStringLiteral("?"), 18, kPaper);
        break;
    case Command::About:
        p.setPen(QPen(QColor(20, 100, 40), 1.2));
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        Letters(p, QRectF(4, 4, 24, 24), QStringLiteral("i"), 18, kPaper);
        break;
    case Command::Quit:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(140, 90, 50));
        p.drawRect(QRectF(6, 3, 14, 26));
        p.setBrush(kGold);
        p.drawEllipse(QPointF(17, 17), 1.3, 1.3);
        p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 16), QPointF(29, 16));
        // Both strokes of the head end at (29, 16), the end of the shaft; the round caps hide the
        // joint.
        p.drawLine(QPointF(25, 11), QPointF(29, 16));
        p.drawLine(QPointF(25, 21), QPointF(29, 16));
        break;
    // Picture() still returns a plain button face for this command.
    case Command::Arrange: // a menu entry without a button
        break;
    }
}
