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
    // 282 by 134 dialog units at the dialog font.
    resize(fontMetrics().averageCharWidth() * 282 / 4, fontMetrics().height() * 134 / 8);

    const int n = std::min<int>(count, CPuzzleDoc::kMaxWords);
    for (int i = 0; i < n; ++i) {
        const auto& w = words_[size_t(i)];
        InsertSorted(QString::fromLatin1(w.data(), qsizetype(strnlen(w.data(), CPuzzleDoc::kWordCapacity))));
    }
    wordCount_ = uint16_t(list_->count());
    add_->setEnabled(false);
    remove_->setEnabled(false);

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
    if (text.isEmpty() || wordCount_ >= kAddLimit)
        return;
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
    edit_->clear();
    edit_->setFocus();
}

void CWordListDlg::OnRemove() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    delete selected.first();
    list_->clearSelection();
    list_->setCurrentRow(-1);
    --wordCount_;
    remove_->setEnabled(false);
}

void CWordListDlg::OnOK() {
    const int n = std::min<int>(list_->count(), CPuzzleDoc::kMaxWords);
    for (int i = 0; i < n; ++i) {
        CPuzzleDoc::WordBuffer& w = words_[size_t(i)];
        w.fill('\0');
        const QByteArray bytes = list_->item(i)->text().toLatin1();
        std::memcpy(w.data(), bytes.constData(),
                    size_t(std::min<qsizetype>(bytes.size(), CPuzzleDoc::kWordCapacity)));
    }
    wordCount_ = uint16_t(n);
    accept();
}
