#pragma once
// The crossword's closing page.
#include "page/CNextPage.h"

class CXWordNextDlg : public CNextPage {
    Q_OBJECT
public:
    explicit CXWordNextDlg(QWidget* parent = nullptr);
};
