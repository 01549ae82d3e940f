#pragma once
// "Size": the grid width and height in squares, each a typed number with arrow buttons, checked to
// lie between 1 and 30 (height first) when the page is left.
#include "page/CPropertyPage.h"

class CUpDownControl;
class QLineEdit;

class CSizePage : public CPropertyPage {
    Q_OBJECT
public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 30;

    CSizePage(CPageDocument::Kind kind, const CPageDocument::SheetValues& values, QWidget* parent = nullptr);

    bool Validate(bool tell) override;
    void StoreValues(CPageDocument::SheetValues& values) const override;

    QLineEdit* WidthEdit() const { return width_; }
    QLineEdit* HeightEdit() const { return height_; }
    CUpDownControl* WidthUpDown() const { return widthSpin_; }
    CUpDownControl* HeightUpDown() const { return heightSpin_; }

private:
    bool Check(QLineEdit* edit, bool tell);

    QLineEdit* width_;
    QLineEdit* height_;
    CUpDownControl* widthSpin_;
    CUpDownControl* heightSpin_;
};
