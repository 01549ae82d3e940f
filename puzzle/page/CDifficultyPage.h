#pragma once
// "Difficulty" (word search): how many words may run vertically, diagonally and backwards, each
// None, Some or Many (0, 1, 2).
#include "page/CPropertyPage.h"

class QButtonGroup;

class CDifficultyPage : public CPropertyPage {
    Q_OBJECT
public:
    explicit CDifficultyPage(const CPageDocument::SheetValues& values, QWidget* parent = nullptr);

    void StoreValues(CPageDocument::SheetValues& values) const override;

    // The groups for DownWords, DiagWords and ReverseWords; button ids are the levels.
    QButtonGroup* Group(int index) const { return groups_[index]; }

private:
    QButtonGroup* groups_[3];
};
