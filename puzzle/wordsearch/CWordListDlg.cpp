/*
 * Edits a word list in a sorted list box and copies it back to the word buffers on Ok. The
 * constructor loads the words into list_, adding and removing work on list_ alone, and only OnOK
 * writes words_, so Cancel leaves the buffers as they were. wordCount_ follows the number of rows
 * through each add and remove, and the Add button and OnAdd test it against the limit.
 */
#include "wordsearch/CWordListDlg.h"

#include "framework/Prompter.h"
#include "page/DocumentTextValidator.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cstring>

CWordListDlg::CWordListDlg(std::array<CPuzzleDoc::WordBuffer, CPuzzleDoc::kMaxWords>& words, uint16_t count,
                           QWidget* parent)
    : QDialog(parent), words_(words), wordCount_(0) {
    setWindowTitle(tr("Edit Word List"));

    auto* newWord = new QGroupBox(tr("&New Word"));
    edit_ = new QLineEdit;
    // A word buffer holds 30 characters.
    edit_->setMaxLength(CPuzzleDoc::kWordCapacity);
    // Words are stored as 8-bit text: typographic forms become plain, other characters are refused.
    new DocumentTextValidator(edit_);
    auto* newWordLayout = new QVBoxLayout(newWord);
    newWordLayout->addWidget(edit_);

    auto* wordList = new QGroupBox(tr("&Word List"));
    list_ = new QListWidget;
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* wordListLayout = new QVBoxLayout(wordList);
    wordListLayout->addWidget(list_);

    auto* left = new QVBoxLayout;
    left->addWidget(newWord);
    left->addWidget(wordList, 1);

    add_ = new QPushButton(tr("&Add"));
    remove_ = new QPushButton(tr("&Remove"));
    ok_ = new QPushButton(tr("&Ok"));
    cancel_ = new QPushButton(tr("&Cancel"));
    add_->setDefault(true);
    // Buttons in a Qt dialog are auto-default and would take the Enter key when focused. Switching
    // that off for these three keeps Enter on Add, so typing a word and pressing Enter does not
    // close the dialog.
    for (QPushButton* b : {remove_, ok_, cancel_})
        b->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(newWord->fontMetrics().height());
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* help = new QLabel(tr("Add all the words which you want to include in your puzzle."));
    help->setWordWrap(true);
    help->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    help->setMargin(6);
    help->setFixedWidth(fontMetrics().averageCharWidth() * 18);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    layout->addWidget(help);

    const int n = std::min<int>(count, CPuzzleDoc::kMaxWords);
    for (int i = 0; i < n; ++i) {
        const auto& w = words_[size_t(i)];
        // The length is bounded, so a buffer without a terminator is not read past its 30
        // characters. Going through InsertSorted means that words stored in any order are shown
        // sorted, and are stored sorted after Ok.
        InsertSorted(QString::fromLatin1(w.data(), qsizetype(strnlen(w.data(), CPuzzleDoc::kWordCapacity))));
    }
    // 282 by 134 dialog units at the dialog font, and tall enough to show kShownWords words at once;
    // the list may be made smaller afterwards.
    list_->setMinimumHeight(RowHeight() * kShownWords + 2 * list_->frameWidth());
    // Recomputes the layout now, so that the minimum size read next already counts the list's
    // temporary height. The window keeps the size it gets here when that minimum is lifted again.
    layout->activate();
    resize(std::max(fontMetrics().averageCharWidth() * 282 / 4, minimumSizeHint().width()),
           std::max(fontMetrics().height() * 134 / 8, minimumSizeHint().height()));
    list_->setMinimumHeight(0);

    // Delete in the list removes the selected word; in the field it still deletes a character.
    auto* remove = new QShortcut(QKeySequence::Delete, list_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &CWordListDlg::OnRemove);
    // Taken from the list because InsertSorted does not count.
    wordCount_ = uint16_t(list_->count());
    add_->setEnabled(false);
    remove_->setEnabled(false);

    // Connected after the list is filled, so loading the words runs none of these slots; the
    // button states are therefore set by hand above.
    connect(edit_, &QLineEdit::textChanged, this, &CWordListDlg::OnEditChanged);
    connect(list_, &QListWidget::itemSelectionChanged, this, &CWordListDlg::OnSelectionChanged);
    connect(add_, &QPushButton::clicked, this, &CWordListDlg::OnAdd);
    connect(remove_, &QPushButton::clicked, this, &CWordListDlg::OnRemove);
    connect(ok_, &QPushButton::clicked, this, &CWordListDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    edit_->setFocus();
}

QStringList CWordListDlg::Entries() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out << list_->item(i)->text();
    return out;
}

// Puts the text before the first row that sorts after it, or at the end when there is none: Lemon
// goes between APPLE and Pear. This relies on the rows already being in order, and the caller has
// to keep wordCount_ in step.
void CWordListDlg::InsertSorted(const QString& text) {
    int at = list_->count();
    for (int i = 0; i < list_->count(); ++i) {
        if (CPuzzleDoc::CompareWords(list_->item(i)->text(), text) > 0) {
            at = i;
            break;
        }
    }
    list_->insertItem(at, text);
}

void CWordListDlg::OnEditChanged() {
    add_->setEnabled(!edit_->text().isEmpty() && wordCount_ < kAddLimit);
}

void CWordListDlg::OnSelectionChanged() {
    remove_->setEnabled(!list_->selectedItems().isEmpty());
}

void CWordListDlg::OnAdd() {
    const QString text = edit_->text();
    // Enforces the rules behind the Add button's state here as well, so the method does not depend
    // on the button being up to date.
    if (text.isEmpty() || wordCount_ >= kAddLimit)
        return;
    // Apple is refused when APPLE is listed. The typed text stays in the field, where it can be
    // corrected.
    for (int i = 0; i < list_->count(); ++i) {
        if (CPuzzleDoc::CompareWords(list_->item(i)->text(), text) == 0) {
            prompter().Message(tr("That string is already used in the puzzle"), MsgButtons::Ok,
                               MsgIcon::None);
            return;
        }
    }
    InsertSorted(text);
    ++wordCount_;
    add_->setEnabled(false);
    // This also runs OnEditChanged, which finds no text and keeps Add disabled until something is
    // typed.
    edit_->clear();
    edit_->setFocus();
}

// Needs a real row to measure, so an empty list gets one for a moment. takeItem hands the item
// over to the caller, which is why it is deleted here.
int CWordListDlg::RowHeight() {
    if (list_->count() > 0)
        return list_->sizeHintForRow(0);
    list_->addItem(QStringLiteral("W"));
    const int height = list_->sizeHintForRow(0);
    delete list_->takeItem(0);
    return height;
}

void CWordListDlg::OnRemove() {
    // The Delete shortcut gets here even while the Remove button is disabled, so there may be no
    // selection.
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    // The word after it is selected next (the one before at the end), so that words can be
    // removed one after another.
    const int row = list_->row(selected.first());
    // Deleting the item also takes its row out of the list, so the row had to be read first, and
    // the next word now has that index. With 5 words, removing row 1 selects row 1 again, while
    // removing row 4 selects row 3.
    delete selected.first();
    --wordCount_;
    if (list_->count() == 0) {
        list_->setCurrentRow(-1);
        remove_->setEnabled(false);
        return;
    }
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    remove_->setEnabled(true);
}

void CWordListDlg::OnOK() {
    // Buffers from n onwards keep their old contents, so a reader must go by the count.
    const int n = std::min<int>(list_->count(), CPuzzleDoc::kMaxWords);
    for (int i = 0; i < n; ++i) {
        CPuzzleDoc::WordBuffer& w = words_[size_t(i)];
        // Clearing all 31 bytes supplies the terminator, as at most 30 are copied in, and leaves
        // no tail of a longer word that was there before.
        w.fill('\0');
        const QByteArray bytes = list_->item(i)->text().toLatin1();
        std::memcpy(w.data(), bytes.constData(),
                    size_t(std::min<qsizetype>(bytes.size(), CPuzzleDoc::kWordCapacity)));
    }
    wordCount_ = uint16_t(n);
    accept();
}
