#pragma once
// The word search's fonts: the title and the puzzle (grid letters and word list).
#include "page/CFontPage.h"

class CPuzzleFontDlg : public CFontPage {
    Q_OBJECT
public:
    explicit CPuzzleFontDlg(const CPageDocument::SheetValues& values, QWidget* parent = nullptr);
};
