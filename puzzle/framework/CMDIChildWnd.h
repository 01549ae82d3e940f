#pragma once
// The child window of one view of a document inside a main frame. Closing the last view of a
// changed document asks whether to save it first. The program derives its own child frame from it.
#include "framework/CommandTarget.h"

#include <QMdiSubWindow>

class CView;
class FrameHost;
class PrintableDocument;

class CMDIChildWnd : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    // host: the application that keeps the document's windows; it outlives the frame.
    CMDIChildWnd(PrintableDocument* document, FrameHost& host, QWidget* parent = nullptr);
    ~CMDIChildWnd() override;

    PrintableDocument* GetDocument() const { return document_; }
    CView* View() const { return view_; }
    void SetView(CView* view);

    // Closes without the save question (the question was asked already, or the answer was No).
    void CloseQuietly();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PrintableDocument* document_;
    FrameHost& host_;
    CView* view_ = nullptr;
    bool quiet_ = false;
    bool unregistered_ = false;
};
