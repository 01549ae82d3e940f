#include "ui/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

qreal Twips::ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

int Twips::ToPixels(double twips, qreal dpi) {
    // std::lround goes to the nearest pixel, halves away from zero: at 96 dpi, 240 twips give 240
    // * 96 / 1440 = 16.
    return static_cast<int>(std::lround(twips * dpi / PerInch));
}

int Twips::FromPixels(int pixels, qreal dpi) {
    return dpi > 0 ? static_cast<int>(std::lround(pixels * PerInch / dpi)) : 0;
}

QRect Twips::Rect(int x, int y, int width, int height, qreal dpi) {
    // Each value is rounded on its own, so edges can drift by a pixel: at 96 dpi, x 20 and width
    // 20 both give 1, though 40 gives 3.
    return QRect(ToPixels(x, dpi), ToPixels(y, dpi), ToPixels(width, dpi), ToPixels(height, dpi));
}

QSize Twips::Size(int width, int height, qreal dpi) {
    return QSize(ToPixels(width, dpi), ToPixels(height, dpi));
}

void Twips::Place(QWidget* widget, int x, int y, int width, int height) {
    widget->setGeometry(Rect(x, y, width, height));
}

QFont Twips::FormFont(double points, bool bold) {
    // "MS Sans Serif" is mapped to a metric-compatible sans serif at start-up (see main); the style
    // hint covers systems without it.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void Twips::InstallFontStandIns() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

int Twips::FitWidth(const QLabel* label, const QStringList& texts, int designTwips) {
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The frame on both sides, the margin and a pixel of air, so the last letter is not on the line.
    const int needed = widest + 2 * (label->frameWidth() + label->margin()) + 2;
    return std::max(ToPixels(designTwips), needed);
}
