/*
 * Builds the settings dialog for the page layout and the clues font, working on the shared
 * GeneratorState. Done and Save pass the selected radio button through TakeLayout, which also
 * renews the values derived from the layout, and Save then writes the settings file. The clues
 * font is chosen in another window, so ShowCluesFont has to be called after a change to bring the
 * label up to date.
 */
#include "print/PrintSettingsWindow.h"

#include "core/GeneratorState.h"
#include "core/SettingsFile.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

PrintSettingsWindow::PrintSettingsWindow(GeneratorState& state, std::function<void()> openFontWindow,
                                         QWidget* parent)
    : QDialog(parent), state_(state), openFontWindow_(std::move(openFontWindow)) {
    setObjectName(QStringLiteral("Crset"));
    setWindowTitle(QStringLiteral("Settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* layout = new QGroupBox(QStringLiteral("Page Layout"), this);
    Twips::Place(layout, 240, 120, 3375, 1095);
    onePage_ = new QRadioButton(QStringLiteral("One Page"), layout);
    twoPages_ = new QRadioButton(QStringLiteral("Two Pages"), layout);
    Twips::Place(onePage_, 360, 360, 2655, 285);
    Twips::Place(twoPages_, 360, 690, 2655, 285);
    (state_.PageLayout == 1 ? onePage_ : twoPages_)->setChecked(true);

    auto* clues = new QGroupBox(QStringLiteral("Clues"), this);
    Twips::Place(clues, 240, 1335, 3375, 1095);
    auto* caption = new QLabel(QStringLiteral("Clues Fontname"), clues);
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    Twips::Place(caption, 240, 330, 2895, 255);
    label2_ = new QLabel(clues);
    label2_->setTextFormat(Qt::PlainText); // a name from the settings file, shown as written
    label2_->setFont(Twips::FormFont(8.25, false));
    Twips::Place(label2_, 240, 660, 2895, 285);
    ShowCluesFont();

    done_ = new QPushButton(QStringLiteral("&Done"), this);
    save_ = new QPushButton(QStringLiteral("&Save"), this);
    cancel_ = new QPushButton(QStringLiteral("C&ancel"), this);
    cluesFont_ = new QPushButton(QStringLiteral("&Clues Font"), this);
    Twips::Place(done_, 240, 2640, 1575, 375);
    Twips::Place(save_, 2040, 2640, 1575, 375);
    Twips::Place(cancel_, 240, 3135, 1575, 375);
    Twips::Place(cluesFont_, 2040, 3135, 1575, 375);
    done_->setDefault(true);
    // Without this, one of these buttons could take Enter from Done while it has the focus.
    for (QPushButton* b : {save_, cancel_, cluesFont_})
        b->setAutoDefault(false);
    setFixedSize(Twips::Size(3855, 3750));

    connect(done_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        TakeLayout();
        close();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        // The layout goes into the state first because SettingsFile is given nothing but the state
        // to save from.
        TakeLayout();
        SettingsFile(state_).SaveSettings();
        close();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        close();
    });
    connect(cluesFont_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        // The font window is shared, so the target is set before it opens.
        state_.FontTarget = FontTarget::Clues;
        // Calling an empty std::function would throw, so a window made without an opener just
        // records the target.
        if (openFontWindow_)
            openFontWindow_();
    });
}

void PrintSettingsWindow::ShowCluesFont() {
    label2_->setText(state_.CluesFontName);
}

// A PageLayout other than 1 opens as Two Pages, so a stored 3 would come back from here as 2.
void PrintSettingsWindow::TakeLayout() {
    state_.PageLayout = onePage_->isChecked() ? 1 : 2;
    state_.DeriveLayoutValues();
}

void PrintSettingsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event); // not QDialog's, which would call reject() again
}

// Escape would otherwise only hide the dialog; close() also triggers its deletion.
void PrintSettingsWindow::reject() {
    close();
}
