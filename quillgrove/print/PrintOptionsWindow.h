#pragma once
// "Print Options" (ptoption): with or without the solution and the number of copies; Done prints.
// The copy box holds "1" and "Print without solution" is chosen each time the window opens.
// "Printer..." opens the print dialog, where the printer (or a PDF file) and the paper are chosen
// for the rest of the run; the line under the options says where the print goes.
#include <QDialog>

#include <cstdint>
#include <optional>

#include "core/PrinterChoice.h"

class GeneratorState;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PrintOptionsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* CopiesText = "Please type the number of copies as a whole number.";
    static constexpr const char* Caption = "Print Options";

    explicit PrintOptionsWindow(GeneratorState& state, QWidget* parent = nullptr);

    // The whole number a copy box holds (blanks around it allowed), or nothing.
    static std::optional<int16_t> ParseCopies(const QString& text);
    // Where a print goes, for the line under the options.
    static QString DestinationText(const PrinterChoice& choice, bool systemPrinter);

    QRadioButton* WithoutSolution() const { return without_; }
    QRadioButton* WithSolution() const { return with_; }
    QLineEdit* CopiesBox() const { return text1_; }
    QPushButton* DoneButton() const { return done_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* PrinterButton() const { return printer_; }
    QLabel* DestinationLabel() const { return destination_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void OnDone();
    void OnCancel();
    void OnPrinter();
    // Asks for a printer; a confirmed choice shows in the destination line and the copy box.
    bool ChoosePrinter();
    void ShowDestination();
    void ResetLabels();

    GeneratorState& state_;
    QRadioButton* without_ = nullptr;
    QRadioButton* with_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* printer_ = nullptr;
    QLabel* destination_ = nullptr;
    bool printing_ = false;
};
