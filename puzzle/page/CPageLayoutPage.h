#pragma once
// "Page layout": the title, the show flags and centring. A title longer than can be typed (it came
// from a file) is shown whole; it must be shortened before the sheet accepts.
#include "page/CPropertyPage.h"

class QCheckBox;
class QLineEdit;

class CPageLayoutPage : public CPropertyPage {
    Q_OBJECT
public:
    CPageLayoutPage(CPageDocument::Kind kind, const CPageDocument::SheetValues& values,
                    QWidget* parent = nullptr);

    bool Validate(bool tell) override;
    void StoreValues(CPageDocument::SheetValues& values) const override;

    QLineEdit* TitleEdit() const { return title_; }

private:
    CPageDocument::Kind kind_;
    QLineEdit* title_;
    QCheckBox* border_ = nullptr; // word search
    QCheckBox* fill_ = nullptr;   // crossword
    QCheckBox* clues_;
    QCheckBox* grid_;
    QCheckBox* answers_;
    QCheckBox* centre_;
};
