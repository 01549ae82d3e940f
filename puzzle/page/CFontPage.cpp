/*
 * Edits private copies of a document's font records, one frame per entry. The constructor copies
 * each record out of the sheet values through the entry's member pointer, a button click sends the
 * copy through the font chooser in ChangeFont, and StoreValues writes the copies back through the
 * same pointers. Entries, copies, labels and buttons are parallel lists sharing one index, so they
 * must stay in the same order and length.
 */
#include "page/CFontPage.h"

#include "framework/Prompter.h"
#include "page/FontConversion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

CFontPage::CFontPage(int dialogId, const CPageDocument::SheetValues& values, const QList<Entry>& entries,
                     QWidget* parent)
    : CPropertyPage(dialogId, tr("Fonts"), parent), entries_(entries) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        fonts_.append(values.page.*(e.font));

        auto* group = new QGroupBox(e.frame, this);
        auto* face = new QLabel(group);
        face->setObjectName(QString::number(e.labelId));
        face->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        face->setMinimumWidth(DialogUnits(face->font(), 90, 0).width());
        // Font names come from the document, so they are shown literally; with automatic detection
        // a name that looks like markup would be rendered as rich text.
        face->setTextFormat(Qt::PlainText);
        auto* button = new QPushButton(e.button, group);
        button->setObjectName(QString::number(e.buttonId));
        auto* help = new QLabel(e.help, group);
        help->setWordWrap(true);

        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(8, 4, 8, 4);
        grid->addWidget(face, 0, 0);
        grid->addWidget(button, 0, 1);
        grid->addWidget(help, 0, 2);
        grid->setColumnStretch(2, 1);
        layout->addWidget(group);

        labels_.append(face);
        buttons_.append(button);
        // The index is captured by value, as the loop variable is gone by the time a click
        // arrives.
        connect(button, &QPushButton::clicked, this, [this, i] { ChangeFont(i); });
        // Groups take the focus for their mnemonic; hand it to the button.
        group->setFocusProxy(button);
    }
    layout->addStretch(1);
    RefreshLabels();
}

void CFontPage::OnSetActive() {
    RefreshLabels();
}

// An index outside the list gives false just as a cancelled chooser does, and the copy stays
// unchanged in both cases. The same dpi serves both conversions, so the size survives the round
// trip through QFont.
bool CFontPage::ChangeFont(int index) {
    if (index < 0 || index >= fonts_.size())
        return false;
    const int dpi = ScreenDpiY();
    QFont font = ChooserFontFromRecord(fonts_[index], dpi);
    if (!prompter().ChooseFont(font, tr("Font")))
        return false;
    fonts_[index] = RecordFromChosenFont(font, dpi, fonts_[index]);
    RefreshLabels();
    return true;
}

QString CFontPage::Describe(const FontRecord& font) {
    // The weights by the names font choosers give them, to the nearest hundred.
    static const char* const kWeights[] = {"Thin",      "Extra Light", "Light",      "Regular", "Medium",
                                           "Semi Bold", "Bold",        "Extra Bold", "Black"};
    // Zero or less reads as 400, Regular. The clamp keeps the table index below within 0 to 8: 650
    // gives 700 / 100 - 1 = 6, Bold, while 649 gives 5, Semi Bold.
    const int weight = font.weight <= 0 ? 400 : std::clamp(int(font.weight), 100, 900);
    QString style = QString::fromLatin1(kWeights[(weight + 50) / 100 - 1]);
    if (font.italic)
        style =
            style == QLatin1String("Regular") ? QStringLiteral("Italic") : style + QStringLiteral(" Italic");
    QStringList parts{QString::fromLatin1(font.FaceName()), style};
    // Negative heights are the letters' size, positive ones the whole line's; either reads as the
    // size a chooser shows, and 0 lets the font engine choose.
    if (font.height != 0)
        parts << tr("%1 pt").arg(std::abs(qint64(font.height)));
    return parts.join(QStringLiteral(", "));
}

void CFontPage::RefreshLabels() {
    for (int i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(Describe(fonts_[i]));
}

// Touches only the fields the entries name; the other sheet values pass through as they came.
void CFontPage::StoreValues(CPageDocument::SheetValues& values) const {
    for (int i = 0; i < entries_.size(); ++i)
        values.page.*(entries_[i].font) = fonts_[i];
}
