/*
 * Declares a dialog that builds its labels in the constructor and hands out pointers to them, with
 * RefreshMemory rewriting the four memory labels later.
 */
#pragma once
// "About Box": the program's name and facts about this computer, the memory figures refreshed every
// second while it is open.
#include <QDialog>

class GeneratorState;
class QLabel;
class QPushButton;
class QTimer;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(GeneratorState& state, QWidget* parent = nullptr);

    // The accessors return child widgets the dialog owns; they dangle once it has closed, because
    // closing deletes it.
    QLabel* UserName() const { return user_; }
    QLabel* CompanyName() const { return company_; }
    QLabel* SystemType() const { return system_; }
    QLabel* Version() const { return version_; }
    QLabel* Build() const { return build_; }
    QLabel* Cpu() const { return cpu_; }
    QLabel* PhysicalMemory() const { return physical_; }
    QLabel* PagingMemory() const { return paging_; }
    QLabel* VirtualMemory() const { return virtual_; }
    QLabel* MemoryLoad() const { return load_; }
    QPushButton* OkButton() const { return ok_; }
    QTimer* Timer() const { return timer_; }

    // Reads the memory figures again.
    void RefreshMemory();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Overridden so that Escape closes the window by way of closeEvent.
    void reject() override;

private:
    // Held by reference, so the state has to outlive the box.
    GeneratorState& state_;
    QLabel* user_ = nullptr;
    QLabel* company_ = nullptr;
    QLabel* system_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* build_ = nullptr;
    QLabel* cpu_ = nullptr;
    QLabel* physical_ = nullptr;
    QLabel* paging_ = nullptr;
    QLabel* virtual_ = nullptr;
    QLabel* load_ = nullptr;
    QPushButton* ok_ = nullptr;
    QTimer* timer_ = nullptr;
};
