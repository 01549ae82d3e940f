/*
 * Carries out the host's requests with Qt widgets. The dialogs are built on the stack and run with
 * exec(), so each call returns only after the user has answered, while the event loop goes on
 * handling other events. Cancelling is reported through the result: an empty path from ChooseFile,
 * false from ChoosePrinter.
 */
#include "ui/QtHostDialogs.h"

#include "ui/MessageFormDialog.h"
#include "ui/PrinterSettings.h"
#include "ui/SoundPlayer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

HostDialogs::~HostDialogs() = default;

// The player has no QObject parent, so this object owns it and the destructor must delete it.
QtHostDialogs::QtHostDialogs() : sounds_(new SoundPlayer) {}

QtHostDialogs::~QtHostDialogs() {
    delete sounds_;
}

void QtHostDialogs::Beep() {
    QApplication::beep();
}

// With wait set, the call returns after the sound has ended or its time limit has passed. The
// player runs an event loop meanwhile, so other events can arrive during the call.
void QtHostDialogs::PlaySound(const QString& fileName, bool wait) {
    sounds_->Play(fileName, wait);
}

void QtHostDialogs::MessageBox(QWidget* parent, const QString& text, const QString& title, HostIcon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case HostIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case HostIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case HostIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case HostIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case HostIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// Returns the index of the pressed button, counted from 0 in the order of content.buttons; Escape
// counts as the last one.
int QtHostDialogs::RunMessageForm(QWidget* parent, const MessageFormContent& content) {
    MessageFormDialog form(content, parent);
    return form.exec();
}

QString QtHostDialogs::ChooseFile(QWidget* parent, const HostFileRequest& request) {
    // A folder that is empty or no longer exists is replaced by the current directory.
    const bool known = !request.folder.isEmpty() && QFileInfo(request.folder).isDir();
    QFileDialog dialog(parent, request.title, known ? request.folder : QDir::currentPath());
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that doesn't exist yet; opening requires one that does.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    // An index outside the list, such as -1, leaves the dialog's own filter selected.
    if (request.initialFilter >= 0 && request.initialFilter < request.filters.size())
        dialog.selectNameFilter(request.filters[request.initialFilter]);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

bool QtHostDialogs::ChoosePrinter(QWidget* parent, PrinterChoice& choice) {
    QPrinter printer(QPrinter::HighResolution);
    PrinterSettings::Apply(choice, printer);
    // Apply doesn't set the copies, so they are set here, with a count of 0 or less raised to 1.
    printer.setCopyCount(std::max(1, choice.copies));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // The puzzle prints whole: no page ranges, no selection; a PDF file is always offered.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // It chooses; the print itself starts from the window that asked (its Print would mislead).
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("&OK"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // choice is overwritten only on acceptance, so after a cancel the caller still has its earlier
    // settings.
    choice = PrinterSettings::Read(printer);
    return true;
}

// Only asks the event loop to end with code 0; the code after the call still runs.
void QtHostDialogs::EndProgram() {
    QCoreApplication::exit(0);
}
