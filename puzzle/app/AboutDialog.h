#pragma once
// "About Brambly Ravelwick": the program icon, the version text and the suite's version.
#include <QDialog>

class QLabel;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* VersionLabel() const { return version_; }
    // Null when the application has no version set.
    QLabel* SuiteVersionLabel() const { return suite_; }

private:
    QLabel* version_ = nullptr;
    QLabel* suite_ = nullptr;
};
