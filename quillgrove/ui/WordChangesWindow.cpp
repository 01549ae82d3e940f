#include "ui/WordChangesWindow.h"

#include "core/ArrangeJob.h"
#include "core/GeneratorState.h"
#include "core/WordOrder.h"
#include "ui/LetterFilter.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

const char* const WordChangesWindow::Explanation =
    "These words did not fit in the puzzle.  To change them, select the word from the list, and type the new "
    "word in the change box.";

const char* const WordChangesWindow::NoBetterOrderText =
    "No other order of the words fits more of them.  Change the words that did not fit, or choose No New "
    "Words.";

WordChangesWindow::WordChangesWindow(GeneratorState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Word Changes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The words have to be dealt with: the window closes through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(Twips::FormFont());

    auto* explanation = new QLabel(QString::fromLatin1(Explanation), this);
    explanation->setWordWrap(true);
    Twips::Place(explanation, 240, 180, 5415, 615);

    auto* listLabel = new QLabel(QStringLiteral("Word List:"), this);
    Twips::Place(listLabel, 240, 900, 2535, 255);
    list_ = new QListWidget(this);
    Twips::Place(list_, 240, 1170, 2535, 2415);

    auto* changeLabel = new QLabel(QStringLiteral("Change Box:"), this);
    Twips::Place(changeLabel, 3120, 900, 2535, 255);
    change_ = new QLineEdit(this);
    change_->setFont(Twips::FormFont(9.75, true));
    (new LetterFilter([this] { state_.Host().Beep(); }, this))->Install(change_);
    Twips::Place(change_, 3120, 1170, 2535, 345);

    changeButton_ = new QPushButton(QStringLiteral("&Change"), this);
    noNewWords_ = new QPushButton(QStringLiteral("&No New Words"), this);
    done_ = new QPushButton(QStringLiteral("&Done"), this);
    Twips::Place(changeButton_, 3120, 1740, 2535, 375);
    Twips::Place(noNewWords_, 3120, 2340, 2535, 375);
    Twips::Place(done_, 3120, 3210, 2535, 375);
    arrange_ = new QPushButton(QStringLiteral("&Arrange for Most Words"), this);
    arrange_->setToolTip(QStringLiteral("Try other orders of the words, to fit as many as possible"));
    Twips::Place(arrange_, 240, 3750, 5415, 375);
    for (QPushButton* b : {changeButton_, noNewWords_, done_, arrange_})
        b->setAutoDefault(false);
    connect(changeButton_, &QPushButton::clicked, this, [this] { state_.PlayClick(); });
    connect(noNewWords_, &QPushButton::clicked, this, &WordChangesWindow::OnNoNewWords);
    connect(done_, &QPushButton::clicked, this, &WordChangesWindow::OnDone);
    connect(arrange_, &QPushButton::clicked, this, &WordChangesWindow::OnArrange);
    setFixedSize(Twips::Size(5895, 4365));

    state_.ChangeFirstPick = 1;
    for (int k = 1; k <= state_.UnplacedCount; ++k) {
        const int index = state_.UnplacedWords[k];
        list_->addItem(index >= 1 && index <= state_.WordCount ? state_.Words[index] : QString());
    }
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = list_->selectedItems();
        if (!picked.isEmpty())
            Picked(picked.front()->text());
    });
}

void WordChangesWindow::Pick(int row) {
    list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void WordChangesWindow::Picked(const QString& word) {
    if (state_.ChangeFirstPick == 1) {
        state_.ChangeWord = word;
        state_.ChangeFirstPick = 0;
    } else {
        ApplyChange();
        state_.ChangeWord = word;
    }
    LetterFilter::ShowText(change_, state_.ChangeWord);
    // The word shown is there to be replaced: typing takes its place.
    change_->setFocus(Qt::OtherFocusReason);
    change_->selectAll();
}

void WordChangesWindow::ApplyChange() {
    for (int i = 1; i <= state_.WordCount; ++i) {
        if (state_.Words[i] == state_.ChangeWord) {
            state_.Words[i] = change_->text();
            return;
        }
    }
}

GeneratorState& WordChangesWindow::Finish() {
    GeneratorState& state = state_;
    finishing_ = true;
    close();
    state.PuzzleSaved = 0;
    return state;
}

// The retries, with the word list then put in the order that rebuilds the grid they give, so that
// the saved file opens as the puzzle shown.
void WordChangesWindow::OnDone() {
    state_.PlayClick();
    if (state_.ChangeFirstPick == 0)
        ApplyChange();
    WordOrder::FinishWordChanges(Finish());
}

void WordChangesWindow::OnNoNewWords() {
    state_.PlayClick();
    WordOrder::DropUnplaced(Finish());
}

// The words as they stand (a replacement typed so far included) in the order that fits the most;
// when that fits more than the grid now holds, it becomes the word list and is built afresh, and
// Word Changes opens again only for what still does not fit.
void WordChangesWindow::OnArrange() {
    state_.PlayClick();
    if (state_.ChangeFirstPick == 0)
        ApplyChange();
    const int placedNow = state_.WordCount - state_.UnplacedCount;
    const std::optional<ArrangerResult> result = ArrangeJob::Arrange(state_);
    if (!result)
        return; // cancelled
    if (!result->score.built || result->score.placed <= placedNow) {
        state_.Host().MessageBox(QString::fromLatin1(NoBetterOrderText), QStringLiteral("Word Changes"),
                                 HostIcon::Information);
        return;
    }
    const WordOrder::Order order = result->order;
    WordOrder::BuildInOrder(Finish(), order);
}

void WordChangesWindow::closeEvent(QCloseEvent* event) {
    // Closing by the frame would leave the words neither changed nor dropped.
    if (!finishing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
