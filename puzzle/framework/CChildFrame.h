#pragma once
// The child window of one view of a document inside the main window. Closing the last view of a
// changed document asks whether to save it first.
#include "framework/CommandTarget.h"

#include <QMdiSubWindow>

class PrintableDocument;
class CView;

class CChildFrame : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    CChildFrame(PrintableDocument* document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    PrintableDocument* GetDocument() const { return document_; }
    CView* View() const { return view_; }
    void SetView(CView* view);

    // Closes without the save question (the question was asked already, or the answer was No).
    void CloseQuietly();

    // Room for most of a page, within the main window's area.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PrintableDocument* document_;
    CView* view_ = nullptr;
    bool quiet_ = false;
    bool unregistered_ = false;
};
