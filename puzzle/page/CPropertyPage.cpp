/*
 * Gives the sheet's pages a common minimum size, scaled from dialog units to the font in use, and
 * a shared way to report a faulty field.
 */
#include "page/CPropertyPage.h"

#include "framework/Prompter.h"

#include <QFontMetrics>
#include <QLineEdit>

CPropertyPage::CPropertyPage(int dialogId, const QString& caption, QWidget* parent)
    : QWidget(parent), dialogId_(dialogId), caption_(caption) {
    setObjectName(QString::number(dialogId));
    setMinimumSize(DialogUnits(font(), kWidthDlu, kHeightDlu));
}

QSize CPropertyPage::DialogUnits(const QFont& font, int x, int y) {
    const QFontMetrics fm(font);
    const int alphabet =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halves the width per letter pair, rounding up: an alphabet 364 wide gives (14 + 1) / 2 = 7.
    // With a height of 16, the 282 by 106 page becomes 493 by 212 pixels.
    const int baseX = std::max(1, (alphabet / 26 + 1) / 2);
    const int baseY = std::max(1, fm.height());
    return QSize(x * baseX / 4, y * baseY / 8);
}

void CPropertyPage::ReportField(const QString& text, QLineEdit* edit) {
    prompter().Message(text, MsgButtons::Ok, MsgIcon::Exclamation);
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}
