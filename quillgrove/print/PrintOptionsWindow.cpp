/*
 * Builds the print options dialog at fixed twip positions and runs a print from it. Done reads the
 * copy box, makes sure there is somewhere to print, writes the choices into the shared
 * GeneratorState and then lets a PrintLayout draw through a PrintControl. The copy box and the
 * copy count of the printer dialog are kept in step by ChoosePrinter, so the box is read again
 * after that dialog. Closing passes through closeEvent, which sets the status labels to idle
 * unless a print run was started.
 */
#include "print/PrintOptionsWindow.h"

#include "core/GeneratorState.h"
#include "print/PrintControl.h"
#include "print/PrintLayout.h"
#include "print/PrinterOutput.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PrintOptionsWindow::PrintOptionsWindow(GeneratorState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("ptoption"));
    setWindowTitle(QString::fromLatin1(Caption));
    // Closing destroys the window, so code that holds a pointer to it beyond that point needs a
    // guarded one.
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
    printer_ = new QPushButton(QStringLiteral("P&rinter..."), this);
    Twips::Place(done_, 3090, 195, 900, 375);
    Twips::Place(cancel_, 3090, 690, 900, 375);
    Twips::Place(printer_, 3090, 1395, 900, 375);
    done_->setDefault(true);
    // Push buttons in a dialog are auto-default, and one with the focus would take Enter away from
    // Done.
    cancel_->setAutoDefault(false);
    printer_->setAutoDefault(false);
    printer_->setToolTip(QStringLiteral("Choose the printer, or a PDF file, and the paper"));
    connect(done_, &QPushButton::clicked, this, &PrintOptionsWindow::OnDone);
    connect(cancel_, &QPushButton::clicked, this, &PrintOptionsWindow::OnCancel);
    connect(printer_, &QPushButton::clicked, this, &PrintOptionsWindow::OnPrinter);

    destination_ = new QLabel(this);
    destination_->setObjectName(QStringLiteral("Destination"));
    destination_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    destination_->setWordWrap(true);
    destination_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Twips::Place(destination_, 120, 1875, 3870, 480);
    ShowDestination();

    setFixedSize(Twips::Size(4110, 2475));
}

// A PDF file wins over a printer, and a named printer over the default one. With the path
// /tmp/a.pdf and A4 paper in landscape the result reads "Print to:  PDF file a.pdf, A4 landscape"
// after a leading blank.
QString PrintOptionsWindow::DestinationText(const PrinterChoice& choice, bool systemPrinter) {
    QString where;
    if (choice.ToPdf())
        where = QStringLiteral("PDF file %1").arg(QFileInfo(choice.pdfPath).fileName());
    else if (!systemPrinter)
        where = QStringLiteral("no printer; choose Printer... for a PDF file");
    else if (!choice.printerName.isEmpty())
        where = choice.printerName;
    else
        where = QStringLiteral("the default printer");
    // Paper is named only when there is somewhere to print, so the "no printer" text stays without
    // it.
    if (choice.pageSize.isValid() && (choice.ToPdf() || systemPrinter))
        where += QStringLiteral(", %1%2").arg(
            choice.pageSize.name(),
            choice.orientation == QPageLayout::Landscape ? QStringLiteral(" landscape") : QString());
    return QStringLiteral(" Print to:  ") + where;
}

void PrintOptionsWindow::ShowDestination() {
    const PrinterOutput& output = PrinterOutput::Current();
    destination_->setText(DestinationText(output.Choice(), output.HasSystemPrinter()));
}

bool PrintOptionsWindow::ChoosePrinter() {
    PrinterOutput& output = PrinterOutput::Current();
    // Text that is no number, zero or a negative count opens the dialog with 1 copy.
    const int copies = ParseCopies(text1_->text()).value_or(1);
    if (!output.Choose(state_.Host(), copies > 0 ? copies : 1))
        return false;
    // The copies asked for in the dialog are the copies the layout makes.
    text1_->setText(QString::number(output.Choice().copies));
    ShowDestination();
    return true;
}

void PrintOptionsWindow::OnPrinter() {
    state_.PlayClick();
    ChoosePrinter();
}

// toShort fails on empty text, on letters and outside -32768 to 32767, so "40000" gives nothing
// while " 3 " gives 3. Zero and negative numbers are returned like other values.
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
    // With nowhere to print (no printer and no PDF file chosen) the print dialog comes first; its
    // Cancel leaves this window as it is.
    if (!PrinterOutput::Current().HasDestination() && !ChoosePrinter())
        return;
    // ChoosePrinter may just have put the dialog's count into the box, so the first reading can be
    // out of date; it serves only as the fallback.
    const std::optional<int16_t> asked = ParseCopies(text1_->text());
    // The layout is handed only the state and the control, so the choices must be in the state
    // before it runs.
    state_.PreviewMode = 0;
    state_.WithSolution = without_->isChecked() ? 0 : 1;
    state_.CopyCount = asked.value_or(*copies);
    state_.StatusPause(200);
    // The window goes away now; it is deleted once the print run is over.
    printing_ = true;
    hide();
    GeneratorHost& host = state_.Host();
    host.ShowStatusWindow(QStringLiteral("Task:  Print Puzzle"));
    host.SetEventLabel(QStringLiteral(" Event:  Preparing to Print Puzzle"));
    state_.StatusPause(state_.StatusDelaySteps);
    // PrintLayout keeps a reference to the control, so the control has to be declared first and
    // outlive it.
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
    // QDialog's own closeEvent calls reject() on a visible dialog, and reject() here calls close()
    // again, so QWidget's is used.
    QWidget::closeEvent(event);
}

// Escape arrives here. QDialog's reject() would only hide the window; close() also runs closeEvent
// and the deletion on close.
void PrintOptionsWindow::reject() {
    close();
}
