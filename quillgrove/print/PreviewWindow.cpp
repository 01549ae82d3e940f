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
#include <QScrollArea>

PreviewWindow::PreviewWindow(GeneratorState& state, QWidget* parent)
    : QDialog(parent), state_(state), printer_(state.Host()) {
    setObjectName(QStringLiteral("ppform1"));
    setWindowTitle(QStringLiteral("Print Preview"));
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
    control_->SetDocument(&printer_.Document());
    viewport_->setWidget(control_);

    auto* zoom = new QGroupBox(QStringLiteral("Zoom"), this);
    Twips::Place(zoom, 4800, 480, 1335, 1215);
    list1_ = new QListWidget(zoom);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setSortingEnabled(true);
    Twips::Place(list1_, 120, 270, 1095, 825);
    connect(list1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseZoom(item->text()); });

    auto button = [this](const QString& text, int y) {
        auto* b = new QPushButton(text, this);
        Twips::Place(b, 4800, y, 1335, 375);
        b->setAutoDefault(false);
        return b;
    };
    next_ = button(QStringLiteral("Next Page"), 1920);
    previous_ = button(QStringLiteral("Previous"), 2400);
    print_ = button(QStringLiteral("Print"), 2880);
    done_ = button(QStringLiteral("Done"), 4920);
    connect(next_, &QPushButton::clicked, this, &PreviewWindow::OnNextPage);
    connect(previous_, &QPushButton::clicked, this, &PreviewWindow::OnPrevious);
    connect(print_, &QPushButton::clicked, this, &PreviewWindow::OnPrint);
    connect(done_, &QPushButton::clicked, this, &PreviewWindow::OnDone);

    setFixedSize(Twips::Size(6315, 5415));
}

void PreviewWindow::Open() {
    if (state_.PreviewMode == 1) {
        next_->setEnabled(state_.PageLayout == 2);
        previous_->setEnabled(false);
        label2_->setText(QStringLiteral("1"));
        list1_->clear();
        list1_->addItems({QStringLiteral("33%"), QStringLiteral("50%"), QStringLiteral("75%")});
        state_.PreviewPage = 1;
        control_->ShowPage(1);
        label4_->setText(QStringLiteral("50%"));
        control_->SetZoom(OpeningZoom);
        PrintLayout layout(state_, printer_);
        layout.SetPageEndHandler([this] {
            next_->setEnabled(true);
            previous_->setEnabled(false);
        });
        layout.PreviewPuzzle();
        control_->update();
    }
    show();
    raise();
    activateWindow();
}

void PreviewWindow::ChooseZoom(const QString& text) {
    double zoom = 0;
    if (text == QLatin1String("33%"))
        zoom = 0.33;
    else if (text == QLatin1String("50%"))
        zoom = 0.5;
    else if (text == QLatin1String("75%"))
        zoom = 0.75;
    else
        return;
    control_->SetZoom(zoom);
    label4_->setText(text);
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
    QWidget::closeEvent(event);
}

void PreviewWindow::reject() {
    close();
}
