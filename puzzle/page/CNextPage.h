#pragma once
// The closing page of a wizard: "To Do..." and the steps left to the person. A wizard shows only
// Finish on it.
#include "page/CPropertyPage.h"

#include <QStringList>

class CNextPage : public CPropertyPage {
    Q_OBJECT
public:
    CNextPage(int dialogId, const QStringList& lines, QWidget* parent = nullptr);

    bool IsFinishPage() const override { return true; }
    void StoreValues(CPageDocument::SheetValues&) const override {}
};
