/*
 * Builds the page from two tables: kLevels has a row per frame, naming the sheet value it edits,
 * and kChoices has the buttons within each frame. The constructor checks buttons from the values
 * it is given, and StoreValues writes the checked levels back through the same rows. A row's index
 * is also its index in groups_.
 */
#include "page/CDifficultyPage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
struct Level {
    // A pointer to member, so that one loop can read and write all three values.
    int32_t CPageDocument::SheetValues::*value;
    const char* frame;
    int firstId;
};

// The texts are only marked for translation here; tr looks them up when a page is built, in the
// language then in use.
const Level kLevels[3] = {
    {&CPageDocument::SheetValues::DownWords, QT_TRANSLATE_NOOP("CDifficultyPage", "&Vertical Words"), 1019},
    {&CPageDocument::SheetValues::DiagWords, QT_TRANSLATE_NOOP("CDifficultyPage", "&Diagonal Words"), 1022},
    {&CPageDocument::SheetValues::ReverseWords, QT_TRANSLATE_NOOP("CDifficultyPage", "&Reverse Words"), 1025},
};

const char* const kChoices[3] = {
    QT_TRANSLATE_NOOP("CDifficultyPage", "None"),
    QT_TRANSLATE_NOOP("CDifficultyPage", "Some"),
    QT_TRANSLATE_NOOP("CDifficultyPage", "Many"),
};
} // namespace

CDifficultyPage::CDifficultyPage(const CPageDocument::SheetValues& values, QWidget* parent)
    : CPropertyPage(138, tr("Difficulty"), parent) {
    auto* row = new QHBoxLayout;
    for (int g = 0; g < 3; ++g) {
        const Level& level = kLevels[g];
        auto* frame = new QGroupBox(tr(level.frame), this);
        auto* column = new QVBoxLayout(frame);
        groups_[g] = new QButtonGroup(this);
        for (int choice = 0; choice < 3; ++choice) {
            auto* radio = new QRadioButton(tr(kChoices[choice]), frame);
            // The object name is a running number: Diagonal Words starts at 1022, so its Many is
            // 1022 + 2 = 1024. The id within the group is the bare level.
            radio->setObjectName(QString::number(level.firstId + choice));
            groups_[g]->addButton(radio, choice);
            column->addWidget(radio);
        }
        column->addStretch(1);
        // A stored level outside 0 to 2 leaves all three unchecked and is kept as it is.
        if (QAbstractButton* b = groups_[g]->button(int(values.*(level.value))))
            b->setChecked(true);
        row->addWidget(frame);
    }

    auto* help = new QLabel(tr("Choose how difficult you want the puzzle to be. Decide how many words are "
                               "allowed to be vertical, diagonal or reversed."),
                            this);
    help->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(help);
}

void CDifficultyPage::StoreValues(CPageDocument::SheetValues& values) const {
    for (int g = 0; g < 3; ++g) {
        // checkedId is -1 when nothing is checked, and the caller's value is then left alone.
        const int checked = groups_[g]->checkedId();
        if (checked >= 0)
            values.*(kLevels[g].value) = checked;
    }
}
