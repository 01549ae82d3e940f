/*
 * Writes a print operation as one line of text, with numbers to at most ten significant digits.
 */
#include "print/PrintOp.h"

namespace {
QString Num(double v) {
    return QString::number(v, 'g', 10);
}
} // namespace

QString PrintOp::ToText() const {
    if (kind == Kind::Line) {
        return QStringLiteral("line %1,%2 %3,%4 w%5").arg(Num(x), Num(y), Num(x2), Num(y2)).arg(lineWidth);
    }
    // One arg call fills all five places together, so a %1 inside text stays as typed.
    QString out =
        QStringLiteral("text %1,%2 \"%3\" %4 %5").arg(Num(x), Num(y), text, font.name, Num(font.points));
    if (font.heading)
        out += QStringLiteral(" heading");
    if (transparent)
        out += QStringLiteral(" transparent");
    return out;
}
