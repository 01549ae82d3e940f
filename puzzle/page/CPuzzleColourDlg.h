#pragma once
// "Colours": six page elements, each a swatch painted in its current colour and a button that
// opens the colour chooser. The page keeps its own copies until the sheet accepts.
#include "page/CPropertyPage.h"

#include <QList>
#include <array>

class QPushButton;

class CPuzzleColourDlg : public CPropertyPage {
    Q_OBJECT
public:
    static constexpr int kColours = 6;
    static constexpr int kSwatchSize = 16;

    explicit CPuzzleColourDlg(const CPageDocument::SheetValues& values, QWidget* parent = nullptr);

    void OnSetActive() override;
    void StoreValues(CPageDocument::SheetValues& values) const override;

    // Runs the colour chooser for element index (0 to 5, in the order of the buttons); false when
    // it was cancelled.
    bool ChangeColour(int index);
    ColourRef Colour(int index) const { return colours_[size_t(index)]; }
    QWidget* Swatch(int index) const { return swatches_[index]; }
    QPushButton* Button(int index) const { return buttons_[index]; }

private:
    std::array<ColourRef, kColours> colours_{};
    QList<QWidget*> swatches_;
    QList<QPushButton*> buttons_;
};
