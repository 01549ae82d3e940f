#pragma once
// The crossword's fonts: the title, the answer letters in the grid and the clue list. The number
// font is not offered: it follows the puzzle font when the sheet is accepted.
#include "page/CFontPage.h"

class CXWordFontDlg : public CFontPage {
    Q_OBJECT
public:
    explicit CXWordFontDlg(const CPageDocument::SheetValues& values, QWidget* parent = nullptr);
};
