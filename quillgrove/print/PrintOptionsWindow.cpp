#include "print/PrintOptionsWindow.h"

#include "core/GeneratorState.h"
#include "print/PrintControl.h"
#include "print/PrintLayout.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PrintOptionsWindow::PrintOptionsWindow(GeneratorState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("ptoption"));
    setWindowTitle(QString::fromLatin1(Caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* frame = new QGroupBox(this);
    Twips::Place(frame, 120, 120, 2850, 975);
    without_ = new QRadioButton(QStringLiteral("Print without solution"), frame);
    with_ = new QRadioButton(QStringLiteral("Print with solution"), frame);
    Twips::Place(without_, 120, 180, 2610, 285);
    Twips::Place(with_, 120, 540, 2610, 285);
    without_->setChecked(true);

    auto* label = new QLabel(QStringLiteral("Number of Copies"), this);
    Twips::Place(label, 240, 1470, 1695, 255);
    text1_ = new QLineEdit(QStringLiteral("1"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    Twips::Place(text1_, 2010, 1425, 960, 315);

    done_ = new QPushButton(QStringLiteral("&Done"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    Twips::Place(done_, 3090, 195, 900, 375);
    Twips::Place(cancel_, 3090, 690, 900, 375);
    done_->setDefault(true);
    cancel_->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &PrintOptionsWindow::OnDone);
    connect(cancel_, &QPushButton::clicked, this, &PrintOptionsWindow::OnCancel);

    setFixedSize(Twips::Size(4110, 2280));
}

std::optional<int16_t> PrintOptionsWindow::ParseCopies(const QString& text) {
    bool ok = false;
    const short value = text.trimmed().toShort(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

void PrintOptionsWindow::OnDone() {
    state_.PlayClick();
    const std::optional<int16_t> copies = ParseCopies(text1_->text());
    if (!copies) {
        state_.Host().Beep();
        state_.Host().MessageBox(QString::fromLatin1(CopiesText), QString::fromLatin1(Caption),
                                 HostIcon::Exclamation);
        text1_->setFocus();
        text1_->selectAll();
        return;
    }
    state_.PreviewMode = 0;
    state_.WithSolution = without_->isChecked() ? 0 : 1;
    state_.CopyCount = *copies;
    state_.StatusPause(200);
    // The window goes away now; it is deleted once the print run is over.
    printing_ = true;
    hide();
    GeneratorHost& host = state_.Host();
    host.ShowStatusWindow(QStringLiteral("Task:  Print Puzzle"));
    host.SetEventLabel(QStringLiteral(" Event:  Preparing to Print Puzzle"));
    state_.StatusPause(state_.StatusDelaySteps);
    PrintControl control(host);
    PrintLayout(state_, control).PrintPuzzle();
    host.CloseStatusWindow();
    close();
}

void PrintOptionsWindow::ResetLabels() {
    state_.Host().SetActionLabel(QStringLiteral(" Action: Idle"));
    state_.Host().SetEventLabel(QStringLiteral(" Event:  Idle"));
}

void PrintOptionsWindow::OnCancel() {
    state_.PlayClick();
    close();
}

void PrintOptionsWindow::closeEvent(QCloseEvent* event) {
    // Cancel and the close box leave the status idle; after printing the run has set it.
    if (!printing_)
        ResetLabels();
    QWidget::closeEvent(event);
}

void PrintOptionsWindow::reject() {
    close();
}
