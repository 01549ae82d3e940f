/*
 * Lets the user pick a word from a sorted list and edit its description, held in GeneratorState
 * beside the word. A change of selection leads to Picked, which stores the box under the old
 * DescriptionWord, then switches to the new word and loads its text. DescriptionFirstPick is 1
 * until the first pick, when there is no old word to store for. Done stores the last text as well,
 * while Cancel and closing by the frame leave it out.
 */
#include "ui/DescriptionsWindow.h"

#include "core/GeneratorState.h"
#include "ui/DescriptionBox.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

const char* const DescriptionsWindow::Instructions =
    "Select the word for which you want to enter a description.  Type a description in the appropriate box "
    "labeled \"description.\"   When finished entering the description, select another word (the description "
    "will automatically be saved).  When finished click Done.";

DescriptionsWindow::DescriptionsWindow(GeneratorState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Word Descriptions"));
    // The window deletes itself once closed, so a pointer to it must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* listLabel = new QLabel(QStringLiteral("Word List:"), this);
    Twips::Place(listLabel, 240, 180, 2415, 255);
    list_ = new QListWidget(this);
    // Sorting breaks the link between row and index: with Words[1] "PEAR" and Words[2] "APPLE",
    // row 0 shows "APPLE". That is why a pick hands on the word's text and not its row.
    list_->setSortingEnabled(true);
    Twips::Place(list_, 240, 450, 2415, 3600);

    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), this);
    Twips::Place(descriptionLabel, 2895, 180, 4695, 255);
    // The leading :: is needed because the member function DescriptionBox() hides the class name
    // in here.
    description_ = new ::DescriptionBox(StoredTextValidator::Reporter(this, state_), this);
    description_->setFont(Twips::FormFont(9.75, false));
    Twips::Place(description_, 2895, 450, 4695, 1815);

    auto* instructions = new QLabel(QString::fromLatin1(Instructions), this);
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::Place(instructions, 2895, 2400, 4695, 1095);

    done_ = new QPushButton(QStringLiteral("&Done"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    Twips::Place(done_, 4935, 3675, 1215, 375);
    Twips::Place(cancel_, 6375, 3675, 1215, 375);
    // In a dialog, an auto-default button would be pressed by Enter while the list has the focus.
    for (QPushButton* b : {done_, cancel_})
        b->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &DescriptionsWindow::OnDone);
    connect(cancel_, &QPushButton::clicked, this, &DescriptionsWindow::OnCancel);
    setFixedSize(Twips::Size(7830, 4290));

    for (int i = 1; i <= state_.WordCount; ++i)
        list_->addItem(state_.Words[i]);
    // A pick is a change of the selected entry, by mouse or keyboard. (The current entry alone also
    // moves when the list merely gets the focus, which is no pick.)
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = list_->selectedItems();
        if (!picked.isEmpty())
            Picked(picked.front()->text());
    });
    // The list marks its first entry as current when it gets the focus; before the first pick that
    // looked like a word picked, while the text typed then goes to the word picked first.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && state_.DescriptionFirstPick == 1 && list_->selectedItems().isEmpty())
                    list_->selectionModel()->clearCurrentIndex();
            });
}

// Words counts from 1, which leaves 0 free to mean "not found". A word listed twice gives its
// first index, so both entries share one description.
int DescriptionsWindow::DescriptionIndex() const {
    for (int i = 1; i <= state_.WordCount; ++i) {
        if (state_.Words[i] == state_.DescriptionWord)
            return i;
    }
    return 0;
}

// Changes the selection, and through its signal runs Picked. A row already selected changes
// nothing, so nothing is stored or loaded.
void DescriptionsWindow::Pick(int row) {
    list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void DescriptionsWindow::Picked(const QString& word) {
    if (state_.DescriptionFirstPick == 1) {
        state_.DescriptionWord = word;
        state_.DescriptionFirstPick = 0;
        if (state_.DescriptionsEntered == 1)
            LoadDescription();
        else
            description_->setFocus(); // what was typed before the first pick stays in the box
        return;
    }
    // Must come before DescriptionWord changes: StoreDescription finds its index through that
    // word, and would otherwise put the old text under the new one.
    StoreDescription();
    state_.DescriptionWord = word;
    LoadDescription();
}

void DescriptionsWindow::StoreDescription() {
    const int i = DescriptionIndex();
    if (i > 0)
        state_.Descriptions[i] = description_->toPlainText();
    state_.DescriptionsEntered = 1;
}

void DescriptionsWindow::LoadDescription() {
    const int i = DescriptionIndex();
    const QString text = i > 0 ? state_.Descriptions[i] : QString();
    description_->setPlainText(text);
    // Only an empty box takes the focus, ready for typing; otherwise the list keeps it and the
    // arrow keys go on through the words.
    if (text.isEmpty())
        description_->setFocus();
}

void DescriptionsWindow::OnDone() {
    state_.PlayClick();
    // Before the first pick, DescriptionWord does not belong to the text in the box, so nothing is
    // stored.
    if (state_.DescriptionFirstPick == 0)
        StoreDescription();
    state_.Host().SetPointer(HostPointer::Arrow);
    close();
}

// Drops only the text typed since the last pick; descriptions stored by earlier picks stay in
// state_.
void DescriptionsWindow::OnCancel() {
    state_.PlayClick();
    state_.Host().SetPointer(HostPointer::Arrow);
    close();
}

void DescriptionsWindow::closeEvent(QCloseEvent* event) {
    state_.Host().SetPointer(HostPointer::Arrow);
    // QWidget's handler is called on purpose: QDialog's would call reject(), which here calls
    // close() again.
    QWidget::closeEvent(event);
}

// Escape arrives here and is sent through close(), so that closeEvent resets the pointer.
void DescriptionsWindow::reject() {
    close();
}
