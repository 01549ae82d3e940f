#pragma once
// "Print Preview" (ppform1): the pages of the puzzle in a scrolling viewport, the zoom list, the
// page number and the zoom shown, and Next Page, Previous, Print and Done down the right side.
// Its opening builds the preview from the current puzzle; the pages stay until it closes.
// Beyond the three steps of 33, 50 and 75 per cent the page can be enlarged to 100, 150 and 200
// per cent, or fitted to the viewport whole or by its width; the window can be made larger (or
// maximised) and the viewport grows with it, a fitted page along.
#include "print/PrintControl.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QRect>

class GeneratorState;
class PreviewControl;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr double OpeningZoom = 0.5;

    explicit PreviewWindow(GeneratorState& state, QWidget* parent = nullptr);

    // Shows the window; with PreviewMode = 1 it first sets up the buttons, the zoom list and page 1
    // and builds the preview.
    void Open();
    // The zoom list's choice: "33%", "50%", "75%", "100%", "150%", "200%", "Fit Page" or
    // "Fit Width".
    void ChooseZoom(const QString& text);

    PreviewControl* Control() const { return control_; }
    QScrollArea* Viewport() const { return viewport_; }
    QListWidget* ZoomList() const { return list1_; }
    QLabel* PageLabel() const { return label2_; }
    QLabel* ZoomLabel() const { return label4_; }
    QPushButton* NextPageButton() const { return next_; }
    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* DoneButton() const { return done_; }
    const PrintDocument& Document() const { return printer_.Document(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void OnNextPage();
    void OnPrevious();
    void OnPrint();
    void OnDone();
    void ShowPreviewPage();
    void ResetLabels();
    // The zoom at which the page fills the viewport: whole, or across its width.
    double FitZoom(bool wholePage) const;
    // Shows the page at zoom, with its percentage in Label4.
    void ApplyZoom(double zoom);

    GeneratorState& state_;
    PrintControl printer_;
    QScrollArea* viewport_ = nullptr;
    PreviewControl* control_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* done_ = nullptr;
    bool labelsReset_ = false;
    enum class Fit { None, Page, Width } fit_ = Fit::None;
    // The parts that move or grow when the window does, with their places at the design size.
    QList<QPair<QWidget*, QRect>> movers_;
};
