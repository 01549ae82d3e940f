#pragma once
// "Fonts": one frame per font of the document with its face, style and size, a Change... button that opens
// the font chooser, and a line of help. The page keeps its own copies of the records until the sheet accepts.
// The word search and crossword pages differ only in their fonts and texts.
#include "page/CPropertyPage.h"

#include <QList>

class QLabel;
class QPushButton;

class CFontPage : public CPropertyPage {
    Q_OBJECT
public:
    struct Entry {
        FontRecord PageSettings::*font;
        QString frame;
        int labelId;
        int buttonId;
        QString button;
        QString help;
    };

    CFontPage(int dialogId, const CPageDocument::SheetValues& values, const QList<Entry>& entries,
              QWidget* parent = nullptr);

    void OnSetActive() override;
    void StoreValues(CPageDocument::SheetValues& values) const override;

    // Runs the font chooser for entry index; false when it was cancelled.
    bool ChangeFont(int index);
    const FontRecord& Font(int index) const { return fonts_[index]; }
    QLabel* FaceLabel(int index) const { return labels_[index]; }
    QPushButton* ChangeButton(int index) const { return buttons_[index]; }
    int FontCount() const { return int(entries_.size()); }
    // What a label shows of a font: "Arial, Bold Italic, 18 pt".
    static QString Describe(const FontRecord& font);

private:
    void RefreshLabels();

    QList<Entry> entries_;
    QList<FontRecord> fonts_;
    QList<QLabel*> labels_;
    QList<QPushButton*> buttons_;
};
