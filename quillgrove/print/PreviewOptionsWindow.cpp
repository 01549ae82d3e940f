/*
 * Asks whether the preview shows the solution, stores the answer in the shared state and runs the
 * callback that opens the preview. Done hides the window, keeps a status window up while the
 * callback runs and closes last; Cancel and Escape only close. The ways out meet in closeEvent,
 * where previewing_ tells whether the main window's labels go back to idle. Closing also deletes
 * the object.
 */
#include "print/PreviewOptionsWindow.h"

#include "core/GeneratorState.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

PreviewOptionsWindow::PreviewOptionsWindow(GeneratorState& state, std::function<void()> openPreview,
                                           QWidget* parent)
    : QDialog(parent), state_(state), openPreview_(std::move(openPreview)) {
    setObjectName(QStringLiteral("ppoption"));
    setWindowTitle(QStringLiteral("Print Preview Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* frame = new QGroupBox(this);
    Twips::Place(frame, 120, 120, 2850, 975);
    without_ = new QRadioButton(QStringLiteral("Preview without solution"), frame);
    with_ = new QRadioButton(QStringLiteral("Preview with solution"), frame);
    Twips::Place(without_, 120, 180, 2610, 285);
    Twips::Place(with_, 120, 540, 2610, 285);

    done_ = new QPushButton(QStringLiteral("Done"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    Twips::Place(done_, 3090, 195, 900, 375);
    Twips::Place(cancel_, 3090, 690, 900, 375);
    done_->setDefault(true);
    cancel_->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &PreviewOptionsWindow::OnDone);
    connect(cancel_, &QPushButton::clicked, this, &PreviewOptionsWindow::OnCancel);

    setFixedSize(Twips::Size(4095, 2055));
}

void PreviewOptionsWindow::OnDone() {
    state_.PlayClick();
    state_.PreviewMode = 1;
    // Neither button is checked at the start, and Done without a choice counts as with solution.
    state_.WithSolution = without_->isChecked() ? 0 : 1;
    state_.StatusPause(200);
    // Must be set before close() below, or closeEvent would put the labels back to idle after a
    // preview.
    previewing_ = true;
    hide();
    GeneratorHost& host = state_.Host();
    host.ShowStatusWindow(QStringLiteral("Task:  Print Preview"));
    state_.StatusPause(state_.StatusDelaySteps);
    // Calling an empty std::function would throw.
    if (openPreview_)
        openPreview_();
    host.CloseStatusWindow();
    close();
}

void PreviewOptionsWindow::OnCancel() {
    state_.PlayClick();
    close();
}

void PreviewOptionsWindow::closeEvent(QCloseEvent* event) {
    if (!previewing_) {
        state_.Host().SetEventLabel(QStringLiteral(" Event:  Idle"));
        state_.Host().SetActionLabel(QStringLiteral(" Action:  Idle"));
    }
    // QDialog's closeEvent would call reject(), which here calls close() again, so the QWidget one
    // is used.
    QWidget::closeEvent(event);
}

void PreviewOptionsWindow::reject() {
    // Escape arrives here; QDialog's own reject would hide the window without running closeEvent,
    // leaving the labels as they were.
    close();
}
