/*
 * Builds the preview dialog and runs its paging, zooming and printing. Open lays the puzzle out
 * through PrintLayout onto the window's own PrintControl, and the preview widget is given that
 * control's document; Print later sends the same kept pages without a new layout. The two page
 * buttons step GeneratorState's PreviewPage between 1 and 2. ChooseZoom sets a fixed scale or a
 * fit, and resizeEvent works a fit out again when the window changes size. Done, Escape and the
 * close box end alike in closeEvent, which resets the status labels.
 */
#include "print/PreviewWindow.h"

#include "core/GeneratorState.h"
#include "print/PreviewControl.h"
#include "print/PrintLayout.h"
#include "print/PrinterOutput.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace {

// The design size of the window, in twips: the least it can be made.
constexpr int kDesignWidth = 6315;
constexpr int kDesignHeight = 5415;

struct ZoomStep {
    const char* text;
    double zoom; // 0: fitted
};
// The texts fill the list and are also the keys ChooseZoom looks up, so they must be unique, and
// "Fit Page" must stay spelled as in the comparison there.
constexpr ZoomStep kZoomSteps[] = {{"33%", 0.33}, {"50%", 0.5},  {"75%", 0.75},   {"100%", 1.0},
                                   {"150%", 1.5}, {"200%", 2.0}, {"Fit Page", 0}, {"Fit Width", 0}};

// The zoom list keeps itself sorted; its entries sort by the order above (by size, the fitted
// ones last) rather than as texts, in which "100%" would come before "33%".
class ZoomItem : public QListWidgetItem {
public:
    ZoomItem(const QString& text, int order) : QListWidgetItem(text), order_(order) {}
    bool operator<(const QListWidgetItem& other) const override {
        // An item of another kind has no order here, so the comparison falls back to the texts.
        const auto* zoom = dynamic_cast<const ZoomItem*>(&other);
        return zoom != nullptr ? order_ < zoom->order_ : QListWidgetItem::operator<(other);
    }

private:
    int order_;
};

} // namespace

PreviewWindow::PreviewWindow(GeneratorState& state, QWidget* parent)
    : QDialog(parent), state_(state), printer_(state.Host()) {
    setObjectName(QStringLiteral("ppform1"));
    setWindowTitle(QStringLiteral("Print Preview"));
    // The window frees itself on closing: create it with new and use no pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* pageCaption = new QLabel(QStringLiteral("Page-"), this);
    Twips::Place(pageCaption, 360, 150, 555, 255);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    Twips::Place(label2_, 915, 150, 495, 255);
    auto* zoomCaption = new QLabel(QStringLiteral("Current Zoom-"), this);
    Twips::Place(zoomCaption, 1800, 150, 1215, 255);
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    Twips::Place(label4_, 3015, 150, 735, 255);

    viewport_ = new QScrollArea(this);
    viewport_->setObjectName(QStringLiteral("vsViewPort1"));
    viewport_->setBackgroundRole(QPalette::Dark);
    viewport_->setWidgetResizable(false);
    viewport_->setAlignment(Qt::AlignCenter);
    Twips::Place(viewport_, 360, 480, 4215, 4815);
    control_ = new PreviewControl;
    // StartDoc refills this document in place, so its address stays good when the preview is built
    // again.
    control_->SetDocument(&printer_.Document());
    viewport_->setWidget(control_);

    auto* zoom = new QGroupBox(QStringLiteral("Zoom"), this);
    // Tall enough to list every zoom step without scrolling.
    Twips::Place(zoom, 4800, 480, 1335, 2055);
    list1_ = new QListWidget(zoom);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setSortingEnabled(true);
    Twips::Place(list1_, 120, 270, 1095, 1665);
    connect(list1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseZoom(item->text()); });

    auto button = [this](const QString& text, int y) {
        auto* b = new QPushButton(text, this);
        Twips::Place(b, 4800, y, 1335, 375);
        // Push buttons in a dialog are auto-default, and Enter would then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    next_ = button(QStringLiteral("Next Page"), 2760);
    previous_ = button(QStringLiteral("Previous"), 3240);
    print_ = button(QStringLiteral("Print"), 3720);
    done_ = button(QStringLiteral("Done"), 4920);
    connect(next_, &QPushButton::clicked, this, &PreviewWindow::OnNextPage);
    connect(previous_, &QPushButton::clicked, this, &PreviewWindow::OnPrevious);
    connect(print_, &QPushButton::clicked, this, &PreviewWindow::OnPrint);
    connect(done_, &QPushButton::clicked, this, &PreviewWindow::OnDone);

    // The viewport grows with the window; the zoom frame and the buttons keep to its right side,
    // Done to its bottom.
    movers_ = {{viewport_, viewport_->geometry()}, {zoom, zoom->geometry()},     {next_, next_->geometry()},
               {previous_, previous_->geometry()}, {print_, print_->geometry()}, {done_, done_->geometry()}};
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setMinimumSize(Twips::Size(kDesignWidth, kDesignHeight));
    resize(minimumSize());
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Places are worked out from the design geometry, not the current one, so repeated resizing
    // adds up no error. With the window 100 by 40 pixels above its design size the viewport grows
    // by both, Next Page moves 100 right, and Done moves 100 right and 40 down.
    const QSize grown = size() - Twips::Size(kDesignWidth, kDesignHeight);
    const int dx = std::max(0, grown.width());
    const int dy = std::max(0, grown.height());
    for (const auto& [widget, design] : movers_) {
        if (widget == viewport_)
            widget->setGeometry(design.adjusted(0, 0, dx, dy));
        else if (widget == done_)
            widget->setGeometry(design.translated(dx, dy));
        else
            widget->setGeometry(design.translated(dx, 0));
    }
    if (fit_ != Fit::None)
        ApplyZoom(FitZoom(fit_ == Fit::Page));
}

void PreviewWindow::Open() {
    // Any other mode leaves page, zoom and document as they are and just brings the window
    // forward.
    if (state_.PreviewMode == 1) {
        // In layout 2 the clues get a page of their own, so a second page is certain before
        // anything is laid out.
        next_->setEnabled(state_.PageLayout == 2);
        previous_->setEnabled(false);
        label2_->setText(QStringLiteral("1"));
        // Emptied first, or a second Open would list the steps twice.
        list1_->clear();
        for (int k = 0; k < int(std::size(kZoomSteps)); ++k)
            list1_->addItem(new ZoomItem(QString::fromLatin1(kZoomSteps[k].text), k));
        state_.PreviewPage = 1;
        control_->ShowPage(1);
        label4_->setText(QStringLiteral("50%"));
        control_->SetZoom(OpeningZoom);
        PrintLayout layout(state_, printer_);
        // In the other layouts a second page appears when the clues run over, which is found out
        // during PreviewPuzzle, so the handler has to be set before that call.
        layout.SetPageEndHandler([this] {
            next_->setEnabled(true);
            previous_->setEnabled(false);
        });
        layout.PreviewPuzzle();
        // Page 1 was chosen before its contents were drawn, so it is repainted now.
        control_->update();
    }
    show();
    raise();
    activateWindow();
}

void PreviewWindow::ChooseZoom(const QString& text) {
    for (const ZoomStep& step : kZoomSteps) {
        if (text != QLatin1String(step.text))
            continue;
        if (step.zoom > 0) {
            fit_ = Fit::None;
            control_->SetZoom(step.zoom);
            label4_->setText(text);
        } else {
            // Remembering the fit lets resizeEvent repeat it; a fixed step clears it, and the zoom
            // then stays put.
            fit_ = text == QLatin1String("Fit Page") ? Fit::Page : Fit::Width;
            ApplyZoom(FitZoom(fit_ == Fit::Page));
        }
        return;
    }
}

double PreviewWindow::FitZoom(bool wholePage) const {
    const QSize page = Twips::Size(PrintDocument::PageWidth, PrintDocument::PageHeight);
    // Measured as if no scroll bars were showing, so the result does not depend on the bars the
    // present zoom needs.
    QSize room = viewport_->maximumViewportSize();
    if (!wholePage) // the page is taller than wide: leave room for the scroll bar it will need
        room.rwidth() -= viewport_->verticalScrollBar()->sizeHint().width();
    const double across = static_cast<double>(room.width()) / page.width();
    const double down = static_cast<double>(room.height()) / page.height();
    // With 0.6 across and 0.45 down, the whole page gets 0.45 and the width fit 0.6; a tiny
    // viewport still gets 0.05 rather than zero or less.
    return std::max(0.05, wholePage ? std::min(across, down) : across);
}

void PreviewWindow::ApplyZoom(double zoom) {
    control_->SetZoom(zoom);
    label4_->setText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
}

void PreviewWindow::ShowPreviewPage() {
    label2_->setText(QString::number(state_.PreviewPage));
    control_->ShowPage(state_.PreviewPage);
}

void PreviewWindow::OnNextPage() {
    state_.PlayClick();
    if (state_.PreviewPage != 2) {
        ++state_.PreviewPage;
        ShowPreviewPage();
    }
    if (state_.PreviewPage == 2) {
        previous_->setEnabled(true);
        next_->setEnabled(false);
    }
}

void PreviewWindow::OnPrevious() {
    state_.PlayClick();
    if (state_.PreviewPage != 1) {
        --state_.PreviewPage;
        ShowPreviewPage();
    }
    if (state_.PreviewPage == 1) {
        previous_->setEnabled(false);
        next_->setEnabled(true);
    }
}

void PreviewWindow::OnPrint() {
    state_.PlayClick();
    // With nowhere to print the print dialog comes first (it offers a PDF file).
    if (!PrinterOutput::Current().Ready(state_.Host()))
        return;
    // The result is not needed: PrintControl reports a failure through the host itself.
    printer_.PrintDocumentNow();
}

void PreviewWindow::ResetLabels() {
    if (labelsReset_)
        return;
    labelsReset_ = true;
    state_.Host().SetActionLabel(QStringLiteral(" Action: Idle"));
    state_.Host().SetEventLabel(QStringLiteral(" Event:  Idle"));
}

void PreviewWindow::OnDone() {
    state_.PlayClick();
    close();
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    // Done and the close box alike leave the main window's status idle.
    ResetLabels();
    // QDialog's own closeEvent would call reject(), which here calls close() again; QWidget's
    // merely accepts the event.
    QWidget::closeEvent(event);
}

// Escape comes here; going through close() makes it run closeEvent as the other ways out do.
void PreviewWindow::reject() {
    close();
}
