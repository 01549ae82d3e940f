/*
 * Runs a set of pages as tabs or as a wizard, with current_ as the record of which page is active.
 * Tab clicks, Back and Next go through SetActivePage, which checks the page being left, while
 * ShowPage makes the switch without a check. OnAccept has the pages checked before it accepts, and
 * the caller then fetches the result with StoreValues. Add the pages first, then call
 * SetStartPage.
 */
#include "page/CPagablePropertySheet.h"

#include "page/CPropertyPage.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

// Only the widgets of the chosen mode are created. Those of the other mode stay null, so code that
// uses them must look at wizard_ first.
CPagablePropertySheet::CPagablePropertySheet(const QString& caption, bool wizard, QWidget* parent)
    : QDialog(parent), wizard_(wizard) {
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    if (wizard_) {
        stack_ = new QStackedWidget(this);
        layout->addWidget(stack_);
        auto* rule = new QFrame(this);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        layout->addWidget(rule);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        back_ = new QPushButton(tr("< &Back"), this);
        next_ = new QPushButton(tr("&Next >"), this);
        finish_ = new QPushButton(tr("Finish"), this);
        cancel_ = new QPushButton(tr("Cancel"), this);
        back_->setObjectName(QStringLiteral("Back"));
        next_->setObjectName(QStringLiteral("Next"));
        finish_->setObjectName(QStringLiteral("Finish"));
        cancel_->setObjectName(QStringLiteral("Cancel"));
        buttons->addWidget(back_);
        buttons->addWidget(next_);
        buttons->addWidget(finish_);
        buttons->addSpacing(8);
        buttons->addWidget(cancel_);
        layout->addLayout(buttons);
        connect(back_, &QPushButton::clicked, this, &CPagablePropertySheet::OnBack);
        connect(next_, &QPushButton::clicked, this, &CPagablePropertySheet::OnNext);
        connect(finish_, &QPushButton::clicked, this, &CPagablePropertySheet::OnAccept);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    } else {
        tabs_ = new QTabWidget(this);
        tabs_->setUsesScrollButtons(false);
        layout->addWidget(tabs_);
        auto* box = new QDialogButtonBox(this);
        ok_ = box->addButton(QDialogButtonBox::Ok);
        cancel_ = box->addButton(QDialogButtonBox::Cancel);
        ok_->setText(tr("OK"));
        cancel_->setText(tr("Cancel"));
        ok_->setObjectName(QStringLiteral("OK"));
        cancel_->setObjectName(QStringLiteral("Cancel"));
        ok_->setDefault(true);
        layout->addWidget(box);
        connect(ok_, &QPushButton::clicked, this, &CPagablePropertySheet::OnAccept);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
        connect(tabs_, &QTabWidget::currentChanged, this, &CPagablePropertySheet::OnTabChanged);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CPagablePropertySheet::~CPagablePropertySheet() = default;

void CPagablePropertySheet::AddPage(CPropertyPage* page) {
    pages_.append(page);
    if (wizard_) {
        stack_->addWidget(page);
    } else {
        // Adding the first tab makes the tab widget emit currentChanged. The blocker keeps that
        // from OnTabChanged, and ShowPage below shows the first page instead.
        const QSignalBlocker quiet(tabs_);
        tabs_->addTab(page, page->Caption());
    }
    if (pages_.size() == 1)
        ShowPage(0);
}

CPropertyPage* CPagablePropertySheet::Page(int index) const {
    return index >= 0 && index < pages_.size() ? pages_[index] : nullptr;
}

void CPagablePropertySheet::SetStartPage(int index) {
    if (pages_.isEmpty())
        return;
    // With three pages, 7 becomes 2 and -1 becomes 0. In a wizard this belongs after the last
    // AddPage, because ShowPage is what sets the state of Next from the number of pages.
    ShowPage(std::clamp(index, 0, int(pages_.size()) - 1));
}

bool CPagablePropertySheet::SetActivePage(int index) {
    if (!Page(index))
        return false;
    // Staying on the same page counts as success and is not checked.
    if (index == current_)
        return true;
    if (CPropertyPage* page = ActivePage(); page && !page->Validate(true))
        return false;
    ShowPage(index);
    return true;
}

namespace {
// A wizard has no tabs to hold the focus: give it to the page's first field.
void FocusFirstField(QWidget* page) {
    // The focus chain is a ring through the whole window, so the walk ends when it leaves the page
    // or comes back to it. isVisibleTo is asked because the sheet itself may not be on screen yet.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
} // namespace

void CPagablePropertySheet::ShowPage(int index) {
    // Set first, as UpdateWizardButtons reads it through ActivePage.
    current_ = index;
    if (wizard_) {
        stack_->setCurrentIndex(index);
        UpdateWizardButtons();
        if (!pages_[index]->IsFinishPage())
            FocusFirstField(pages_[index]);
    } else {
        // Without the blocker this move would come back through OnTabChanged.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(index);
    }
    pages_[index]->OnSetActive();
}

void CPagablePropertySheet::OnTabChanged(int index) {
    // The tab bar has already moved; put it back while the page that is being left is checked,
    // so a warning shows over the page it is about.
    const int wanted = index;
    {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(current_);
    }
    SetActivePage(wanted);
}

void CPagablePropertySheet::OnBack() {
    if (current_ > 0)
        SetActivePage(current_ - 1);
}

void CPagablePropertySheet::OnNext() {
    if (current_ + 1 < pages_.size())
        SetActivePage(current_ + 1);
}

void CPagablePropertySheet::OnAccept() {
    if (pages_.isEmpty()) {
        accept();
        return;
    }
    // The active page comes first, as it can be checked without a page change. The others follow
    // in order with Validate(false), and the first that refuses is shown before Validate(true)
    // runs on it. From page 1 of three the order is 1, 0, 2.
    if (!ActivePage()->Validate(true))
        return;
    for (int i = 0; i < pages_.size(); ++i) {
        if (i == current_ || pages_[i]->Validate(false))
            continue;
        ShowPage(i);
        pages_[i]->Validate(true);
        return;
    }
    accept();
}

void CPagablePropertySheet::UpdateWizardButtons() {
    const CPropertyPage* page = ActivePage();
    // On a finish page, Finish takes the place of Back and Next. On any other last page Next is
    // disabled and Finish stays hidden, so a wizard has to end with a finish page to be accepted.
    const bool finishOnly = page && page->IsFinishPage();
    back_->setVisible(!finishOnly);
    next_->setVisible(!finishOnly);
    finish_->setVisible(finishOnly);
    back_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < pages_.size());
    finish_->setEnabled(finishOnly);
    finish_->setDefault(finishOnly);
    next_->setDefault(!finishOnly);
    if (finishOnly)
        finish_->setFocus(Qt::OtherFocusReason);
}

void CPagablePropertySheet::StoreValues(CPageDocument::SheetValues& values) const {
    // Pages write in the order they were added, so the later one wins if two write the same value.
    for (const CPropertyPage* page : pages_)
        page->StoreValues(values);
}

void CPagablePropertySheet::done(int result) {
    // Accepting and rejecting both end here. The index is taken before QDialog::done hides the
    // sheet and emits its signals, so their receivers already get it from LastActivePage.
    closedIndex_ = current_;
    QDialog::done(result);
}
