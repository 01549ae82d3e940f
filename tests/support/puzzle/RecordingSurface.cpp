/*
 * Turns drawing calls into lines of text in calls, so that a test can compare the exact order and
 * numbers a page layout produced. Measuring takes no part in the record: TextExtent works from
 * charWidth and metrics alone, so the selected font changes no width.
 */
#include "puzzle/RecordingSurface.h"

void RecordingSurface::SelectFont(const FontRecord& realised) {
    selected = realised;
    calls << QStringLiteral("SelectFont %1 %2").arg(QString::fromLatin1(realised.FaceName())).arg(realised.height);
}

PageSize RecordingSurface::TextExtent(const QByteArray& text) {
    // Empty text gives a default PageSize, not one of metrics.height; with the default metrics
    // "CAT" measures 3 * 8 = 24 by 16.
    if (text.isEmpty())
        return {};
    return PageSize{int32_t(text.size()) * charWidth, metrics.height};
}

void RecordingSurface::SetTextColour(ColourRef colour) {
    // Eight hexadecimal digits padded with zeros, so 255 reads 000000ff.
    calls << QStringLiteral("SetTextColour %1").arg(colour, 8, 16, QLatin1Char('0'));
}

void RecordingSurface::SetTransparentBackground() { calls << QStringLiteral("SetTransparentBackground"); }

void RecordingSurface::TextOut(int32_t x, int32_t y, const QByteArray& text) {
    // The text goes in last, so a "%1" inside it is not taken for a placeholder.
    calls << QStringLiteral("TextOut %1 %2 %3").arg(x).arg(y).arg(QString::fromLatin1(text));
}

void RecordingSurface::SelectPen(ColourRef colour, int32_t width) {
    calls << QStringLiteral("SelectPen %1 %2").arg(colour, 8, 16, QLatin1Char('0')).arg(width);
}

void RecordingSurface::MoveTo(int32_t x, int32_t y) { calls << QStringLiteral("MoveTo %1 %2").arg(x).arg(y); }

void RecordingSurface::LineTo(int32_t x, int32_t y) { calls << QStringLiteral("LineTo %1 %2").arg(x).arg(y); }

void RecordingSurface::FillRect(const PageRect& r, ColourRef colour) {
    calls << QStringLiteral("FillRect %1 %2 %3 %4 %5")
                 .arg(r.left)
                 .arg(r.top)
                 .arg(r.right)
                 .arg(r.bottom)
                 .arg(colour, 8, 16, QLatin1Char('0'));
}

void RecordingSurface::FrameRect(const PageRect& r) {
    calls << QStringLiteral("FrameRect %1 %2 %3 %4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

QStringList RecordingSurface::CallsStartingWith(const QString& prefix) const {
    QStringList out;
    // A plain text match: "LineTo 1" also finds "LineTo 10 20".
    for (const QString& c : calls)
        if (c.startsWith(prefix))
            out << c;
    return out;
}
