/*
 * Builds the settings dialog for the page layout and the clue font on the shared GeneratorState.
 * Done and Save store the layout through TakeLayout, and Cancel simply skips that step. The font
 * takes a separate path: OnCluesFont opens the font window, Follow connects to its FontChosen
 * signal, and the handler copies the font name from the state into the label.
 */
#include "print/SettingsWindow.h"

#include "core/SettingsFile.h"
#include "print/FontDialog.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

SettingsWindow::SettingsWindow(GeneratorState& state, FontWindowAccess fonts, QWidget* parent)
    : QDialog(parent), state_(state), fonts_(std::move(fonts)) {
    setObjectName(QStringLiteral("crset"));
    setWindowTitle(QStringLiteral("Settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* layout = new QGroupBox(QStringLiteral("Page Layout"), this);
    Twips::Place(layout, 240, 120, 3330, 1095);
    one_ = new QRadioButton(QStringLiteral("One Page"), layout);
    two_ = new QRadioButton(QStringLiteral("Two Pages"), layout);
    Twips::Place(one_, 240, 330, 2415, 285);
    Twips::Place(two_, 240, 660, 2415, 285);
    (state_.PageLayout == 1 ? one_ : two_)->setChecked(true);

    auto* clues = new QGroupBox(QStringLiteral("Clues"), this);
    Twips::Place(clues, 240, 1335, 3330, 1215);
    auto* caption = new QLabel(QStringLiteral("Clues Fontname"), clues);
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    Twips::Place(caption, 240, 330, 2850, 255);
    label2_ = new QLabel(state_.CluesFontName, clues);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Twips::Place(label2_, 240, 660, 2850, 375);

    auto button = [this](const QString& text, int x, int y) {
        auto* b = new QPushButton(text, this);
        Twips::Place(b, x, y, 1575, 375);
        // Off for all four, so that Enter goes to Done, made the default below, even when another
        // button has the focus.
        b->setAutoDefault(false);
        return b;
    };
    done_ = button(QStringLiteral("&Done"), 240, 2760);
    save_ = button(QStringLiteral("&Save"), 1995, 2760);
    cancel_ = button(QStringLiteral("C&ancel"), 240, 3300);
    cluesFont_ = button(QStringLiteral("&Clues Font"), 1995, 3300);
    done_->setDefault(true);

    connect(done_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        TakeLayout();
        close();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        // Must come before the save, which sees only what is in the state.
        TakeLayout();
        SettingsFile(state_).SaveSettings();
        close();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        close();
    });
    connect(cluesFont_, &QPushButton::clicked, this, &SettingsWindow::OnCluesFont);

    setFixedSize(Twips::Size(3810, 4065));
    // A font window left open from an earlier opening still reports to this one.
    if (fonts_.current)
        Follow(fonts_.current());
}

void SettingsWindow::TakeLayout() {
    // Only the value 1 selects One Page on opening, so anything else is stored as 2 unless the
    // user changes it.
    state_.PageLayout = one_->isChecked() ? 1 : 2;
    state_.DeriveLayoutValues();
}

void SettingsWindow::OnCluesFont() {
    state_.PlayClick();
    state_.FontTarget = FontTarget::Clues;
    if (!fonts_.open)
        return;
    // Events handled while the font window opens may close and destroy this window. The QPointer
    // then turns null, and Follow is not called on a dead object.
    QPointer<SettingsWindow> self(this);
    FontDialog* window = fonts_.open(); // the first opening checks the fonts, letting events run
    if (self != nullptr)
        Follow(window);
}

void SettingsWindow::Follow(FontDialog* window) {
    // The same font window can come back at each press of the button. UniqueConnection refuses the
    // repeat, so one choice does not run the handler twice; it works with a member function but
    // not with a lambda.
    if (window != nullptr)
        connect(window, &FontDialog::FontChosen, this, &SettingsWindow::OnFontChosen, Qt::UniqueConnection);
}

void SettingsWindow::OnFontChosen(FontTarget target) {
    // The font window serves other targets too, and their choices are ignored here. The label is
    // read from the state, so the state must hold the new name before the signal is sent.
    if (target == FontTarget::Clues)
        label2_->setText(state_.CluesFontName);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // QDialog's version would call reject() on a visible dialog, which leads back to close().
    QWidget::closeEvent(event);
}

// Makes Escape close and so delete the window, where QDialog would only hide it.
void SettingsWindow::reject() {
    close();
}
