#pragma once
// The modal properties sheet over a document's page values, in two modes: a tabbed sheet with OK
// and Cancel, or a wizard that walks the same pages with Back, Next and Finish. A page is checked
// whenever it is left and every page before the sheet accepts. The sheet records which page was
// active when it closed, so the next Properties command can open there.
#include "page/CPageDocument.h"

#include <QDialog>
#include <QList>

class CPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabWidget;

class CPagablePropertySheet : public QDialog {
    Q_OBJECT
public:
    CPagablePropertySheet(const QString& caption, bool wizard, QWidget* parent = nullptr);
    ~CPagablePropertySheet() override;

    // Appends page; the sheet owns it.
    void AddPage(CPropertyPage* page);
    int PageCount() const { return int(pages_.size()); }
    CPropertyPage* Page(int index) const;
    bool IsWizard() const { return wizard_; }

    // The page shown first (no checks: nothing has been edited yet); clamped to the pages there are.
    void SetStartPage(int index);
    int ActiveIndex() const { return current_; }
    CPropertyPage* ActivePage() const { return Page(current_); }
    // Moves to index as a tab click or Back/Next would: the active page is checked first and
    // stays when it refuses. Returns whether index is now active.
    bool SetActivePage(int index);
    // The page active when the sheet closed; while it is open, the active page.
    int LastActivePage() const { return closedIndex_ >= 0 ? closedIndex_ : current_; }

    // Copies every page's values into values (after the sheet was accepted).
    void StoreValues(CPageDocument::SheetValues& values) const;

    // Properties mode: OK and Cancel. Wizard mode: Back, Next, Finish and Cancel.
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* FinishButton() const { return finish_; }
    QTabWidget* Tabs() const { return tabs_; }

public Q_SLOTS:
    void done(int result) override;

private:
    void OnAccept();
    void OnBack();
    void OnNext();
    void OnTabChanged(int index);
    void ShowPage(int index);
    void UpdateWizardButtons();

    bool wizard_;
    QList<CPropertyPage*> pages_;
    int current_ = 0;
    int closedIndex_ = -1;
    QTabWidget* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* finish_ = nullptr;
};
