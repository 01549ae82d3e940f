#pragma once
// The word search's closing page.
#include "page/CNextPage.h"

class CPuzzleNextDlg : public CNextPage {
    Q_OBJECT
public:
    explicit CPuzzleNextDlg(QWidget* parent = nullptr);
};
