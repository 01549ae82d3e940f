#include "crossword/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

QFont DialogUnits::DialogFont() {
    QFont font;
    // Where the old dialog face is missing, its metric-compatible neighbours keep the layout's
    // proportions better than the desktop's default sans serif.
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics fm(font);
    // The average width of the alphabet, as the platform measures its dialog base unit.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = std::max(1, (fm.horizontalAdvance(alphabet) / 26 + 1) / 2);
    baseY_ = std::max(1, fm.height());
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    auto dx = [this](int v) { return (v * baseX_ + 2) / 4; };
    auto dy = [this](int v) { return (v * baseY_ + 4) / 8; };
    return QRect(dx(x), dy(y), dx(width), dy(height));
}

void DialogUnits::SetupDialog(QWidget* dialog, int width, int height) const {
    dialog->setFont(DialogFont());
    dialog->setFixedSize(Size(width, height));
}

void DialogUnits::Place(QWidget* widget, int x, int y, int width, int height, int parentX,
                        int parentY) const {
    const QRect r = Rect(x, y, width, height);
    const QRect origin = Rect(parentX, parentY, 0, 0);
    widget->setGeometry(r.translated(-origin.topLeft()));
}
