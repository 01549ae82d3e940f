#include "crossword/DialogUnits.h"

#include "page/CPropertyPage.h"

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
    // The properties pages measure the same base units; four by eight units are one of each.
    const QSize base = CPropertyPage::DialogUnits(font, 4, 8);
    baseX_ = base.width();
    baseY_ = base.height();
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    auto dx = [this](int v) { return v * baseX_ / 4; };
    auto dy = [this](int v) { return v * baseY_ / 8; };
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
