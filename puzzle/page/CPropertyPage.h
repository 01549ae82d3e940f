#pragma once
// One page of the properties sheet: it takes its values from the sheet's copy when it is made,
// checks them when it is left or the sheet is accepted, and hands them back on acceptance.
#include "page/CPageDocument.h"

#include <QString>
#include <QWidget>

class QLineEdit;

class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    // The page size every page keeps, in dialog units of the dialog font.
    static constexpr int kWidthDlu = 282;
    static constexpr int kHeightDlu = 106;

    CPropertyPage(int dialogId, const QString& caption, QWidget* parent = nullptr);

    int DialogId() const { return dialogId_; }
    // The tab text.
    const QString& Caption() const { return caption_; }

    // Called each time the page becomes the active one.
    virtual void OnSetActive() {}
    // Checks the page's fields. With tell set a fault is reported through the prompter and the
    // offending field selected; false keeps the page open.
    virtual bool Validate(bool tell) {
        (void)tell;
        return true;
    }
    // Writes the page's values into the sheet's copy (after Validate passed).
    virtual void StoreValues(CPageDocument::SheetValues& values) const = 0;
    // A wizard shows only Finish on this page.
    virtual bool IsFinishPage() const { return false; }

    // Dialog units to pixels for font (horizontal: a quarter of the average character width,
    // vertical: an eighth of the character height), as dialog templates measure.
    static QSize DialogUnits(const QFont& font, int x, int y);

protected:
    // Reports text with an exclamation mark and selects edit's text for correcting.
    static void ReportField(const QString& text, QLineEdit* edit);

private:
    int dialogId_;
    QString caption_;
};
