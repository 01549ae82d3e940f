#pragma once
// "Tip of the Day": one hint line at a time from the tips file, with a check box for showing tips
// at start-up. Its state lives in the settings store, section "Tip": "StartUp" (0 show, 1 do not),
// "FilePos" (where the next tip search starts) and "TimeStamp" (the tips file's creation time, so
// that a replaced file starts again from its first tip). Building the object reads one tip.
#include "app/TipFile.h"

#include <QDialog>

class IniFile;
class QCheckBox;
class QLabel;
class QPushButton;

class TipDialog : public QDialog {
    Q_OBJECT
public:
    TipDialog(IniFile& profile, const QString& tipsPath, QWidget* parent = nullptr);
    // Writes the read position when a tips file is open.
    ~TipDialog() override;

    // "tips.txt" in the working directory, else beside the program, else in the installed data
    // folder; the working directory's name when none exists (the dialog then says so).
    static QString FindTipsFile();

    bool ShowAtStartUp() const { return showAtStartUp_; }
    QString TipText() const { return tipText_; }

    QCheckBox* StartUpBox() const { return startUp_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* CloseButton() const { return close_; }

    void NextTip();
    // "&Close": stores the check box as "StartUp".
    void accept() override;

    static const QString kNoFileText;
    static const QString kTroubleText;
    static const QString kNoTipsText;

private:
    void ReadNextTip();

    IniFile& profile_;
    TipFile file_;
    bool showAtStartUp_ = true;
    QString tipText_;
    QLabel* tipLabel_ = nullptr;
    QCheckBox* startUp_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
};
