/*
 * Edits the puzzle's title in the text box and leaves the stored one alone until Ok copies it over
 * or No Title Yet empties both. The buttons that end the window, and Escape, go through close(),
 * so closeEvent puts the arrow pointer back on each way out. A font change is handed to the
 * callback while this window stays open, and ShowTitleFont then takes the new name from the state
 * and lays the window out again.
 */
#include "ui/TitleWindow.h"

#include "core/GeneratorState.h"
#include "ui/StoredTextValidator.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

const char* const TitleWindow::Instructions =
    "Enter the title for your Crossword Puzzle.  Click \"No Title\" to remain without a title for this "
    "puzzle.  "
    "(You can always add one later by clicking the title button in the toolbar.)";

TitleWindow::TitleWindow(GeneratorState& state, std::function<void()> openFontWindow, QWidget* parent)
    : QDialog(parent), state_(state), openFontWindow_(std::move(openFontWindow)) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Puzzle Title"));
    // The window deletes itself once closed, so it must be made with new and no pointer to it may
    // be kept after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    instructions_ = new QLabel(QString::fromLatin1(Instructions), this);
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignCenter);

    title_ = new QLineEdit(this);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    font_ = new QPushButton(QStringLiteral("Change &Font"), this);
    noTitle_ = new QPushButton(QStringLiteral("&No Title Yet"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    // Without this, a focused button would take over Enter from Ok.
    for (QPushButton* b : {ok_, font_, noTitle_, cancel_})
        b->setAutoDefault(false);
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        state_.PuzzleTitle = title_->text();
        state_.Host().SetPointer(HostPointer::Arrow);
        close();
    });
    connect(font_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        state_.FontTarget = FontTarget::Title;
        if (openFontWindow_)
            openFontWindow_();
    });
    connect(noTitle_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        title_->clear();
        state_.PuzzleTitle.clear();
        state_.Host().SetPointer(HostPointer::Arrow);
        close();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        state_.Host().SetPointer(HostPointer::Arrow);
        close();
    });

    // Needs the labels, box and buttons above, since Arrange places them all.
    ShowTitleFont();
    title_->setText(state_.PuzzleTitle); // as stored: the check is for what comes in
    title_->setValidator(new StoredTextValidator(StoredTextValidator::Reporter(this, state_), title_));
}

void TitleWindow::ShowTitleFont() {
    QFont f(state_.TitleFontName);
    // Only the font's name comes from the state; the box keeps this size.
    f.setPointSize(24);
    title_->setFont(f);
    Arrange();
}

// The design places, with the instructions and the title box taller where their fonts need it (a
// tall title font had its capitals cut), and what is below them moved down as far.
void TitleWindow::Arrange() {
    const int left = Twips::ToPixels(240);
    const int width = Twips::ToPixels(6135);
    instructions_->setGeometry(left, Twips::ToPixels(105), width,
                               std::max(Twips::ToPixels(570), instructions_->heightForWidth(width)));
    // QRect's bottom() is the last row inside, hence the 1: top 7 and height 38 give 44, and the
    // next free row is 45.
    const int boxTop = instructions_->geometry().bottom() + 1 + Twips::ToPixels(60);
    title_->setGeometry(left, boxTop, width, std::max(Twips::ToPixels(675), title_->sizeHint().height()));
    const int buttonTop = title_->geometry().bottom() + 1 + Twips::ToPixels(150);
    int x = 240;
    // Summed in twips so that rounding does not build up: 240, 1820, 3400, 4980. The last button
    // ends at 6375, level with the title box (240 + 6135).
    for (QPushButton* b : {ok_, font_, noTitle_, cancel_}) {
        b->setGeometry(Twips::ToPixels(x), buttonTop, Twips::ToPixels(1395), Twips::ToPixels(375));
        x += 1395 + 185;
    }
    setFixedSize(Twips::ToPixels(6615), buttonTop + Twips::ToPixels(375 + 165));
}

void TitleWindow::closeEvent(QCloseEvent* event) {
    state_.Host().SetPointer(HostPointer::Arrow);
    // QDialog's own handler would call reject(), which here calls close() again.
    QWidget::closeEvent(event);
}

void TitleWindow::reject() {
    close();
}
