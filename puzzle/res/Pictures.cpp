/*
 * Produces the program's pictures as Qt pixmaps, icons and a cursor. Toolbar buttons, the two
 * bitmaps and the design cursor are painted in code on an in-memory image, which becomes a pixmap
 * once its painter has ended; icons are rendered from SVG files in the embedded resources,
 * registered first through InitResources. Finished pictures are not cached, so each call paints
 * anew, and pixmaps need a QGuiApplication to exist.
 */
#include "res/Pictures.h"

#include "framework/CommandIds.h"
#include "res/ResourceIds.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

namespace {
// The Draw functions use fixed coordinates for this size, x from 0 to 15 and y from 0 to 14; a
// change here means redrawing them.
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;

const QColor kOutline(0x30, 0x30, 0x30);

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is painted on it.
    image.fill(Qt::transparent);
    return image;
}

// Pixel art: every shape lands on whole pixels, no smoothing.
void Box(QPainter& p, int x, int y, int w, int h, const QColor& fill, const QColor& edge = kOutline) {
    // The whole rectangle takes the edge colour and the fill then covers all but a one-pixel rim:
    // 10 by 7 leaves an inside of 8 by 5. With a side of 2 or less there is no inside, and the box
    // is solid edge colour.
    p.fillRect(x, y, w, h, edge);
    if (w > 2 && h > 2)
        p.fillRect(x + 1, y + 1, w - 2, h - 2, fill);
}

// This and the two helpers after it use fillRect, which ignores the painter's pen and brush, so
// they can be mixed with polygon drawing without setting either again.
void HLine(QPainter& p, int x, int y, int w, const QColor& c) {
    p.fillRect(x, y, w, 1, c);
}
void VLine(QPainter& p, int x, int y, int h, const QColor& c) {
    p.fillRect(x, y, 1, h, c);
}
void Dot(QPainter& p, int x, int y, const QColor& c) {
    p.fillRect(x, y, 1, 1, c);
}

void Page(QPainter& p) {
    // A sheet with its top right corner folded down.
    p.setPen(kOutline);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(2, 0), QPoint(9, 0), QPoint(12, 3), QPoint(12, 14), QPoint(2, 14)}));
    p.setBrush(QColor(0xd8, 0xd8, 0xd8));
    p.drawPolygon(QPolygon({QPoint(9, 0), QPoint(9, 3), QPoint(12, 3)}));
    p.setBrush(Qt::NoBrush);
}

void DrawNew(QPainter& p) {
    Page(p);
    // a spark: something new
    const QColor gold(0xf0, 0xb0, 0x00);
    HLine(p, 4, 9, 5, gold);
    VLine(p, 6, 7, 5, gold);
    Dot(p, 5, 8, gold);
    Dot(p, 7, 10, gold);
}

void DrawOpen(QPainter& p) {
    const QColor back(0xd9, 0xa4, 0x2b);
    const QColor front(0xf6, 0xcd, 0x5b);
    Box(p, 0, 3, 13, 11, back);
    Box(p, 0, 2, 5, 2, back);
    // the open flap, slanting forward
    QPolygon flap({QPoint(3, 7), QPoint(15, 7), QPoint(12, 13), QPoint(0, 13)});
    p.setPen(kOutline);
    p.setBrush(front);
    p.drawPolygon(flap);
    // an arrow leaving the folder
    const QColor green(0x1e, 0x8a, 0x3c);
    HLine(p, 9, 1, 4, green);
    VLine(p, 13, 1, 4, green);
    HLine(p, 12, 4, 3, green);
    Dot(p, 13, 5, green);
}

void DrawSave(QPainter& p) {
    const QColor blue(0x2a, 0x55, 0xa8);
    Box(p, 1, 0, 14, 15, blue);
    Box(p, 3, 0, 10, 7, Qt::white);
    HLine(p, 5, 2, 6, QColor(0x9a, 0xb2, 0xda));
    HLine(p, 5, 4, 6, QColor(0x9a, 0xb2, 0xda));
    Box(p, 4, 9, 8, 6, QColor(0xc8, 0xc8, 0xc8));
    p.fillRect(6, 10, 2, 4, blue);
}

void DrawProperties(QPainter& p) {
    // a small dialog with a title bar, a check box and a slider
    Box(p, 0, 1, 16, 13, QColor(0xec, 0xec, 0xec));
    p.fillRect(1, 2, 14, 3, QColor(0x2a, 0x55, 0xa8));
    Box(p, 2, 6, 4, 4, Qt::white);
    Dot(p, 3, 7, kOutline);
    Dot(p, 4, 8, kOutline);
    HLine(p, 7, 7, 6, QColor(0x60, 0x60, 0x60));
    HLine(p, 2, 11, 12, QColor(0x80, 0x80, 0x80));
    p.fillRect(9, 10, 2, 3, QColor(0xc0, 0x30, 0x30));
}

void DrawWordList(QPainter& p) {
    Page(p);
    const QColor text(0x40, 0x40, 0x90);
    // Four rows, at y 5, 7, 9 and 11. The lines alternate in length: 5 and 9 leave 1 when divided
    // by 4 and get 5 pixels, 7 and 11 leave 3 and get 4.
    for (int y = 5; y <= 12; y += 2) {
        Dot(p, 4, y, QColor(0xc0, 0x30, 0x30));
        HLine(p, 6, y, y % 4 == 1 ? 5 : 4, text);
    }
}

void DrawLayout(QPainter& p) {
    // a 4 by 4 crossword corner with an answer box highlighted
    const QColor grid(0x40, 0x40, 0x40);
    p.fillRect(0, 0, 16, 15, Qt::white);
    p.fillRect(1, 5, 14, 4, QColor(0xff, 0xe0, 0x70));
    p.fillRect(9, 9, 3, 3, grid);
    p.fillRect(1, 1, 3, 3, grid);
    // Lines fall at 0, 4, 8 and 12; the fifth would fall at 16, outside the canvas, and is pulled
    // back to y 14 and x 15, the last row and column.
    for (int i = 0; i <= 4; ++i) {
        HLine(p, 0, i * 4 - (i == 4 ? 2 : 0), 16, grid);
        VLine(p, i * 4 - (i == 4 ? 1 : 0), 0, 15, grid);
    }
}

void DrawLock(QPainter& p) {
    const QColor shackle(0x70, 0x70, 0x78);
    VLine(p, 4, 2, 6, shackle);
    VLine(p, 5, 2, 6, shackle);
    VLine(p, 10, 2, 6, shackle);
    VLine(p, 11, 2, 6, shackle);
    HLine(p, 5, 0, 6, shackle);
    HLine(p, 5, 1, 6, shackle);
    Box(p, 2, 7, 12, 8, QColor(0xe8, 0xb8, 0x30), QColor(0x80, 0x60, 0x10));
    p.fillRect(7, 9, 2, 2, kOutline);
    VLine(p, 7, 11, 2, kOutline);
    VLine(p, 8, 11, 2, kOutline);
}

void DrawRedo(QPainter& p) {
    // two curved arrows chasing each other: shuffle again
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor green(0x1e, 0x8a, 0x3c);
    QPen pen(green, 2.0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(2.5, 2.0, 11.0, 11.0);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arcs run from 100 to 240 and from 280 to 60 degrees, leaving gaps of 40 degrees at the top
    // and bottom for the arrowheads.
    p.drawArc(ring, 100 * 16, 140 * 16);
    p.drawArc(ring, 280 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPolygon(QPolygonF({QPointF(9.5, 0.0), QPointF(13.0, 2.5), QPointF(9.5, 5.0)}));
    p.drawPolygon(QPolygonF({QPointF(6.5, 10.0), QPointF(3.0, 12.5), QPointF(6.5, 15.0)}));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Painted from back to front: the body hides the foot of the upper sheet, and the lower sheet lies
// over the body.
void DrawPrint(QPainter& p) {
    Box(p, 4, 0, 8, 6, Qt::white);
    HLine(p, 6, 2, 4, QColor(0x80, 0x80, 0x80));
    Box(p, 0, 5, 16, 7, QColor(0xb8, 0xb8, 0xc0));
    Dot(p, 13, 7, QColor(0x20, 0xb0, 0x20));
    Box(p, 3, 10, 10, 5, Qt::white);
    HLine(p, 5, 12, 6, QColor(0x80, 0x80, 0x80));
}

void DrawAbout(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x1c, 0x3f, 0x86), 1.0));
    p.setBrush(QColor(0x3a, 0x6e, 0xd0));
    p.drawEllipse(QRectF(1.5, 0.5, 13.0, 13.0));
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor w(Qt::white);
    HLine(p, 6, 3, 4, w);
    Dot(p, 5, 4, w);
    VLine(p, 10, 4, 2, w);
    Dot(p, 9, 6, w);
    VLine(p, 8, 7, 2, w);
    p.fillRect(7, 7, 2, 2, w);
    p.fillRect(7, 10, 2, 2, w);
}

QPixmap Splash() {
    const int w = 420, h = 260;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x1f, 0x4d, 0x3a));
    sky.setColorAt(1, QColor(0x0e, 0x2a, 0x20));
    p.fillRect(0, 0, w, h, sky);

    // a small crossword corner on the right
    const int cell = 26, gx = 262, gy = 34;
    // Five rows of five characters, with # for a black square; the loops below count on exactly
    // that size. The grid takes 5 * 26 = 130 pixels each way, so it ends at x 392 and y 164,
    // inside the 420 by 260 picture.
    const char* rows[] = {"WORD#", "O#A#P", "RAVEL", "D#E#A", "S#N#N"};
    QFont letters(QStringLiteral("Liberation Sans"));
    letters.setPixelSize(15);
    letters.setBold(true);
    p.setFont(letters);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const QRect sq(gx + c * cell, gy + r * cell, cell, cell);
            if (rows[r][c] == '#') {
                p.fillRect(sq, QColor(0x0a, 0x1c, 0x15));
            } else {
                p.fillRect(sq, QColor(0xfb, 0xf6, 0xe4));
                p.setPen(QColor(0x1f, 0x4d, 0x3a));
                p.drawText(sq, Qt::AlignCenter, QString(QLatin1Char(rows[r][c])));
            }
            p.setPen(QPen(QColor(0x0a, 0x1c, 0x15), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(sq);
        }
    }

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(36);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0xfb, 0xf6, 0xe4));
    p.drawText(QRect(24, 40, 230, 90), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Brambly\nRavelwick"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(14);
    p.setFont(sub);
    p.setPen(QColor(0xc9, 0xe0, 0xc4));
    p.drawText(QRect(24, 140, 230, 40), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Word searches and crosswords\nfor paper"));
    p.setPen(QColor(0xf0, 0xc0, 0x40));
    p.drawText(QRect(24, 214, 200, 20), Qt::AlignLeft, QStringLiteral("Version 2.0"));
    p.setPen(QPen(QColor(0xf0, 0xc0, 0x40), 2));
    p.drawLine(24, 196, 200, 196);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap Bulb() {
    const int w = 30, h = 40;
    QImage image = Blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient glow(QPointF(12, 11), 14);
    glow.setColorAt(0, QColor(0xff, 0xff, 0xd8));
    glow.setColorAt(0.6, QColor(0xff, 0xe8, 0x50));
    glow.setColorAt(1, QColor(0xf0, 0xb8, 0x10));
    QPainterPath glass;
    glass.addEllipse(QRectF(3, 1, 24, 24));
    glass.addRect(QRectF(9, 18, 12, 9));
    p.setPen(QPen(QColor(0x9a, 0x70, 0x00), 1.2));
    p.setBrush(glow);
    p.drawPath(glass.simplified());
    // the filament
    p.setPen(QPen(QColor(0xb0, 0x60, 0x00), 1.0));
    p.drawPolyline(QPolygonF({QPointF(12, 24), QPointF(12, 15), QPointF(14, 12), QPointF(16, 15),
                              QPointF(18, 12), QPointF(18, 24)}));
    // the screw base
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 1.0));
    p.setBrush(QColor(0xa8, 0xa8, 0xb0));
    // The ribs start at y 27, 30.5 and 34, so the last ends at 37.5 and the contact below, which
    // starts at 37, overlaps it slightly.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(9, 27 + i * 3.5, 12, 3.5), 1.5, 1.5);
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.drawRoundedRect(QRectF(12, 37, 6, 2.5), 1, 1);
    p.end();
    return QPixmap::fromImage(image);
}

QString IconFile(int resourceId) {
    // Paths that begin with :/ are found only after the resources are registered, so this must
    // come before the result is used.
    Pictures::InitResources();
    switch (resourceId) {
    case Id(ResourceId::MainFrame):
        return QStringLiteral(":/icons/puzzle.svg");
    case Id(ResourceId::WordSearch):
        return QStringLiteral(":/icons/application-x-brambly-wordsearch.svg");
    case Id(ResourceId::Crossword):
        return QStringLiteral(":/icons/application-x-brambly-crossword.svg");
    default:
        return {};
    }
}
} // namespace

// Outside any namespace, as the resource macro asks.
static void InitPuzzleResources() {
    // The name has to match that of the resource collection. The macro declares a global function,
    // which inside a namespace would be taken for a member of it and fail to link.
    Q_INIT_RESOURCE(puzzle);
}

namespace Pictures {
// Can be called repeatedly: the local static runs the registration on the first call only, even
// when several threads arrive together.
void InitResources() {
    // The resources live in a static library: nothing pulls them in unless asked.
    static const bool done = (InitPuzzleResources(), true);
    (void)done;
}

// Chooses a Draw function by command id and runs it on a cleared canvas. A command without a
// picture returns a null pixmap from the switch, so draw is set by the time it is called.
QPixmap ToolbarButton(int id) {
    void (*draw)(QPainter&) = nullptr;
    switch (id) {
    case Cmd::FileNew:
        draw = DrawNew;
        break;
    case Cmd::FileOpen:
        draw = DrawOpen;
        break;
    case Cmd::FileSave:
        draw = DrawSave;
        break;
    case Cmd::Properties:
        draw = DrawProperties;
        break;
    case Cmd::WordList:
        draw = DrawWordList;
        break;
    case Cmd::Layout:
        draw = DrawLayout;
        break;
    case Cmd::LockLayout:
        draw = DrawLock;
        break;
    case Cmd::Redo:
        draw = DrawRedo;
        break;
    case Cmd::FilePrint:
        draw = DrawPrint;
        break;
    case Cmd::AppAbout:
        draw = DrawAbout;
        break;
    default:
        return {};
    }
    QImage image = Blank(kButtonWidth, kButtonHeight);
    QPainter p(&image);
    draw(p);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap Bitmap(int resourceId) {
    switch (resourceId) {
    case 102:
        return Splash();
    case 103:
        return Bulb();
    default:
        return {};
    }
}

QIcon Icon(int resourceId) {
    QIcon icon;
    QSvgRenderer renderer(IconFile(resourceId));
    // An id without a file, or one whose SVG does not load, ends in an empty icon instead of an
    // error.
    if (!renderer.isValid())
        return icon;
    // Each size is rendered from the vector drawing, so Qt has a sharp picture for these sizes and
    // need not scale a single one.
    for (int size : {16, 22, 32, 48, 64, 128}) {
        QImage image = Blank(size, size);
        QPainter p(&image);
        renderer.render(&p);
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QCursor DesignCursor() {
    QImage image = Blank(32, 32);
    QPainter p(&image);
    // the arrow, its tip on the hot spot
    const QPolygon arrow({QPoint(5, 5), QPoint(5, 21), QPoint(9, 17), QPoint(12, 24), QPoint(14, 23),
                          QPoint(11, 16), QPoint(16, 16)});
    p.setPen(Qt::white);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    // a paint brush beside it: handle, ferrule and a loaded tip
    p.setRenderHint(QPainter::Antialiasing, true);
    // A white stroke 4 wide under a black one 2 wide leaves a white rim of one pixel, so the brush
    // shows on light and dark backgrounds alike.
    p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 14), QPointF(20, 22));
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 14), QPointF(21, 21));
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(Qt::black);
    p.drawPolygon(
        QPolygonF({QPointF(21, 19), QPointF(23, 21), QPointF(19, 27), QPointF(16, 28), QPointF(17, 24)}));
    p.end();
    // The hot spot repeats the arrow's first point, (5, 5); if one moves, the other must follow.
    return QCursor(QPixmap::fromImage(image), 5, 5);
}
} // namespace Pictures
