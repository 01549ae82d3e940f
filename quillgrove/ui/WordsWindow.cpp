/*
 * Shows the word list in numbered edit boxes and writes the edited list back to the shared
 * GeneratorState. The constructor lays out the boxes and fills them from the state; after that,
 * edits live only in the boxes until Done, or a Cancel before any list was taken, hands their
 * texts to TakeWords. WordsEntered, which TakeWords sets, decides whether a later Cancel drops the
 * edits. New Words works on the state directly, once confirmed.
 */
#include "ui/WordsWindow.h"

#include "core/GeneratorState.h"
#include "ui/HostDialogs.h"
#include "ui/LetterFilter.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

const char* const WordsWindow::ConfirmText =
    "This action will clear current words from memory.  If you are sure you want to lose these words, choose "
    "\"Continue.\"  If you do not want to lose current words, choose \"Cancel.\"";

namespace {
// All in twips. A column uses 375 + 2175 = 2550 of its 2640 step and a box 315 of its 405 row,
// which leaves a gap of 90 both ways.
constexpr int kColumnLeft[] = {240, 2880, 5520};
constexpr int kNumberWidth = 375;
constexpr int kBoxWidth = 2175;
constexpr int kRowTop = 240;
constexpr int kRowStep = 405;
constexpr int kBoxHeight = 315;
} // namespace

WordsWindow::WordsWindow(GeneratorState& state, HostDialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Words"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not
    // react to plain pointer movement.
    setMouseTracking(true);

    auto* filter = new LetterFilter([this] { state_.Host().Beep(); }, this);
    QFont boxFont = Twips::FormFont(9.75, true);
    // The boxes run down each column: k = 12 is box 13, in column 12 / 10 = 1 and row 12 % 10 = 2,
    // so x = 2880 and y = 240 + 2 * 405 = 1050. More than 30 boxes would need a fourth entry in
    // kColumnLeft.
    for (int k = 0; k < BoxCount; ++k) {
        const int x = kColumnLeft[k / 10];
        const int y = kRowTop + kRowStep * (k % 10);
        auto* number = new QLabel(QStringLiteral("%1.").arg(k + 1), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Twips::Place(number, x, y, kNumberWidth - 60, kBoxHeight);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(k + 1));
        box->setFont(boxFont);
        filter->Install(box);
        Twips::Place(box, x + kNumberWidth, y, kBoxWidth, kBoxHeight);
        boxes_.append(box);
    }
    const int buttonTop = kRowTop + kRowStep * 10 + 120;
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    newWords_ = new QPushButton(QStringLiteral("&New Words"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    Twips::Place(done_, 2160, buttonTop, 1215, 375);
    Twips::Place(newWords_, 3510, buttonTop, 1215, 375);
    Twips::Place(cancel_, 4860, buttonTop, 1215, 375);
    // Push buttons in a QDialog are auto-default, so Enter in a word box would otherwise press one
    // of them.
    for (QPushButton* b : {done_, newWords_, cancel_})
        b->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &WordsWindow::OnDone);
    connect(newWords_, &QPushButton::clicked, this, &WordsWindow::OnNewWords);
    connect(cancel_, &QPushButton::clicked, this, &WordsWindow::OnCancel);
    setFixedSize(Twips::Size(kColumnLeft[2] + kNumberWidth + kBoxWidth + 240, buttonTop + 375 + 240));

    mouseMoves_ = 0;
    FillWordBoxes();
}

// An empty box among the words is passed over: stopping there lost every word typed behind it.
void WordsWindow::TakeWords(GeneratorState& state, const QStringList& boxes) {
    state.WordCount = 0;
    for (int k = 0; k < boxes.size() && k < BoxCount; ++k) {
        if (boxes[k].isEmpty())
            continue;
        // Words is filled from index 1, so the count goes up before the store: boxes "CAT", "",
        // "DOG" give Words[1] = "CAT", Words[2] = "DOG" and a count of 2.
        state.WordCount = static_cast<int16_t>(state.WordCount + 1);
        state.Words[state.WordCount] = boxes[k];
    }
    state.WordsEntered = state.WordCount > 0 ? 1 : 0;
}

void WordsWindow::FillWordBoxes() {
    for (int i = 1; i <= state_.WordCount && i <= BoxCount; ++i)
        LetterFilter::ShowText(boxes_[i - 1], state_.Words[i]);
    if (state_.WordCount == 0) {
        // After New Words the list is empty: every box is emptied.
        for (int i = state_.WordCount; i < BoxCount; ++i)
            boxes_[i]->clear();
    }
}

QStringList WordsWindow::BoxTexts() const {
    QStringList texts;
    for (const QLineEdit* box : boxes_)
        texts << box->text();
    return texts;
}

void WordsWindow::OnDone() {
    state_.PlayClick();
    TakeWords(state_, BoxTexts());
    // WA_DeleteOnClose deletes the window later, from the event loop, so state_ can still be used
    // after this call.
    close();
    state_.Host().SetPointer(HostPointer::Arrow);
}

void WordsWindow::OnNewWords() {
    state_.PlayClick();
    state_.Host().Beep();
    const MessageFormContent content{QStringLiteral("Words"),
                                     QString::fromLatin1(ConfirmText),
                                     {QStringLiteral("C&ontinue"), QStringLiteral("&Cancel")}};
    const int answer = dialogs_.RunMessageForm(this, content);
    state_.PlayClick();
    if (answer == 0) {
        // Must come before the refill, which empties the boxes only when WordCount is 0. A later
        // Cancel does not bring the old list back.
        state_.ClearWords();
        FillWordBoxes();
    }
}

void WordsWindow::OnCancel() {
    state_.PlayClick();
    if (state_.WordsEntered == 1 || boxes_[0]->text().isEmpty()) {
        state_.Host().SetPointer(HostPointer::Arrow);
        close();
        return;
    }
    // No list yet and something typed: the first Cancel keeps the words like Done.
    TakeWords(state_, BoxTexts());
    close();
    state_.Host().SetPointer(HostPointer::Arrow);
}

void WordsWindow::mouseMoveEvent(QMouseEvent* event) {
    if (state_.WordCount == 0 && mouseMoves_ == 0)
        boxes_[0]->setFocus();
    ++mouseMoves_;
    QDialog::mouseMoveEvent(event);
}

void WordsWindow::closeEvent(QCloseEvent* event) {
    // Done, Cancel, Escape and the window frame all pass through here, so the pointer is reset
    // whichever way the window closes.
    state_.Host().SetPointer(HostPointer::Arrow);
    QWidget::closeEvent(event); // not QDialog's, which would call reject() again
}

void WordsWindow::reject() {
    close(); // the window frame or Escape: nothing is taken
}
