#pragma once
// The generator's windows are laid out in twips (1440 to the inch); these turn them into pixels at
// the screen's dots per inch and back.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>

class QLabel;
class QWidget;

class Twips {
public:
    static constexpr int PerInch = 1440;

    // Logical dots per inch of the primary screen (96 when there is none).
    static qreal ScreenDpi();
    static int ToPixels(double twips, qreal dpi = ScreenDpi());
    static int FromPixels(int pixels, qreal dpi = ScreenDpi());
    static QRect Rect(int x, int y, int width, int height, qreal dpi = ScreenDpi());
    static QSize Size(int width, int height, qreal dpi = ScreenDpi());
    // Places a child at a position and size given in twips.
    static void Place(QWidget* widget, int x, int y, int width, int height);
    // The forms' font: MS Sans Serif (or its stand-in) at a point size, bold or not.
    static QFont FormFont(double points = 8.25, bool bold = true);
    // The windows name the fonts of their original platform; this maps them to metric-compatible
    // stand-ins, once, before any window is made.
    static void InstallFontStandIns();
    // The width a one-line text needs in a label with its frame: at least designTwips, else the
    // widest of texts in the label's font.
    static int FitWidth(const QLabel* label, const QStringList& texts, int designTwips);
};
