/*
 * Lets the person choose the colours of the page elements, working on its own copies in colours_
 * until StoreValues writes them to the sheet's values. The table kElements ties each setting to
 * its swatch, button and text, and its index is also the index into colours_, swatches_ and
 * buttons_. A click on a button runs ChangeColour for that index, which asks for a colour, stores
 * it and repaints the swatch.
 */
#include "page/CPuzzleColourDlg.h"

#include "framework/Prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct Element {
    ColourRef PageSettings::*colour;
    int swatchId;
    int buttonId;
    const char* text;
};

// The texts are just marked for translation here and translated by tr(e.text) in the constructor,
// so the context given must stay the class name. The order of rows decides the position on the
// page.
const Element kElements[CPuzzleColourDlg::kColours] = {
    {&PageSettings::TitleColour, 1052, 1046, QT_TRANSLATE_NOOP("CPuzzleColourDlg", "&Title...")},
    {&PageSettings::PuzzleTextColour, 1053, 1051, QT_TRANSLATE_NOOP("CPuzzleColourDlg", "&Puzzle Text...")},
    {&PageSettings::ClueTextColour, 1054, 1047, QT_TRANSLATE_NOOP("CPuzzleColourDlg", "&Clue Text...")},
    {&PageSettings::BackgroundColour, 1055, 1049, QT_TRANSLATE_NOOP("CPuzzleColourDlg", "&Background...")},
    {&PageSettings::OutlineColour, 1056, 1050, QT_TRANSLATE_NOOP("CPuzzleColourDlg", "&Outline...")},
    {&PageSettings::GridColour, 1057, 1048, QT_TRANSLATE_NOOP("CPuzzleColourDlg", "&Grid...")},
};

// A square filled with one colour, framed so that a white or background-coloured swatch still shows.
class ColourSwatch final : public QWidget {
public:
    // Keeps a reference and not a copy, so a repaint shows the current colour; the value referred
    // to must outlive the swatch and stay where it is.
    ColourSwatch(const ColourRef& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
        setFixedSize(CPuzzleColourDlg::kSwatchSize, CPuzzleColourDlg::kSwatchSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(colour_));
        p.setPen(palette().color(QPalette::Dark));
        // An outline one pixel wide reaches one pixel past the rectangle's width and height, so
        // without the adjustment its right and bottom edges would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const ColourRef& colour_;
};
} // namespace

CPuzzleColourDlg::CPuzzleColourDlg(const CPageDocument::SheetValues& values, QWidget* parent)
    : CPropertyPage(154, tr("Colours"), parent) {
    for (int i = 0; i < kColours; ++i)
        colours_[size_t(i)] = values.page.*(kElements[i].colour);

    auto* group = new QGroupBox(tr("Colours"), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    for (int i = 0; i < kColours; ++i) {
        const Element& e = kElements[i];
        auto* swatch = new ColourSwatch(colours_[size_t(i)], group);
        swatch->setObjectName(QString::number(e.swatchId));
        auto* button = new QPushButton(tr(e.text), group);
        button->setObjectName(QString::number(e.buttonId));
        button->setMinimumWidth(DialogUnits(button->font(), 60, 0).width());
        // Two elements share a row, each taking a swatch column and a button column. Element 3
        // goes to row 1, with its swatch in column 3 and its button in column 4; column 2 stays
        // empty as the gap between the pairs.
        const int row = i / 2;
        const int column = (i % 2) * 3;
        grid->addWidget(swatch, row, column, Qt::AlignVCenter);
        grid->addWidget(button, row, column + 1);
        swatches_.append(swatch);
        buttons_.append(button);
        // The index is captured by value, because i has moved on by the time a button is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { ChangeColour(i); });
    }
    grid->setColumnMinimumWidth(2, 12);
    grid->setColumnStretch(5, 1);

    auto* help = new QLabel(tr("Choose the colour of each page element"), this);
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(group);
    left->addStretch(1);
    layout->addLayout(left, 3);
    layout->addSpacing(8);
    layout->addWidget(help, 2);
}

void CPuzzleColourDlg::OnSetActive() {
    update();
}

bool CPuzzleColourDlg::ChangeColour(int index) {
    if (index < 0 || index >= kColours)
        return false;
    QColor colour = ToQColor(colours_[size_t(index)]);
    // A cancelled choice or an invalid colour leaves the stored colour and the swatch as they
    // were.
    if (!prompter().ChooseColour(colour) || !colour.isValid())
        return false;
    colours_[size_t(index)] = FromQColor(colour.toRgb());
    // The swatch reads colours_ through its reference, so a repaint is all it needs.
    swatches_[index]->update();
    return true;
}

// Writes back each colour, changed or not; until this call the choices exist in this page alone.
void CPuzzleColourDlg::StoreValues(CPageDocument::SheetValues& values) const {
    for (int i = 0; i < kColours; ++i)
        values.page.*(kElements[i].colour) = colours_[size_t(i)];
}
