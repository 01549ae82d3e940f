/*
 * Edits the title, show flags and centring of the sheet's values. The constructor copies the
 * values into widgets, TypingLimit holds the title's length while it is edited, Validate checks
 * that length again, and StoreValues copies the widgets back. Just one of border_ and fill_ is
 * created, depending on the document kind; the other stays null, which StoreValues relies on.
 */
#include "page/CPageLayoutPage.h"

#include "page/DocumentTextValidator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Lets typing and pasting add no character beyond the limit (what does not fit is cut, as an edit
// with a text limit does), but leaves a longer text that was set from the document alone until the
// person shortens it. The characters are kept to those a title can store first.
class TypingLimit final : public DocumentTextValidator {
public:
    TypingLimit(int limit, QLineEdit* edit)
        : DocumentTextValidator(edit), limit_(limit), length_(int(edit->text().size())) {
        // QLineEdit validates an edit before it emits textChanged, so during validate length_
        // still holds the length from before that edit.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { length_ = int(t.size()); });
    }
    // The ceiling is the larger of the limit and the current length. With a limit of 10 and 8
    // characters present, pasting 5 gives 13, and the last 3 pasted are cut. A 14 character title
    // from a document refuses a 15th, but once shortened to 12 it cannot grow past 12 again.
    // Capping the excess at pos keeps the cut from starting before the text.
    State validate(QString& input, int& pos) const override {
        if (DocumentTextValidator::validate(input, pos) == Invalid)
            return Invalid;
        // The characters just inserted end at the cursor; cut those that go over.
        const int excess = std::min(int(input.size()) - std::max(limit_, length_), pos);
        if (excess > 0) {
            input.remove(pos - excess, excess);
            pos -= excess;
        }
        // Input and cursor are changed in place, and QLineEdit takes over the trimmed versions
        // when the state is Acceptable.
        return Acceptable;
    }

private:
    int limit_;
    int length_;
};

// The id becomes the object name, so the box can be found by its number. Any value other than 0
// shows as checked, and StoreValues writes it back as 1.
QCheckBox* Check(const QString& text, int id, int32_t value, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::number(id));
    box->setChecked(value != 0);
    return box;
}

QLabel* Help(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

CPageLayoutPage::CPageLayoutPage(CPageDocument::Kind kind, const CPageDocument::SheetValues& values,
                                 QWidget* parent)
    : CPropertyPage(kind == CPageDocument::Kind::WordSearch ? 133 : 152, tr("Page layout"), parent),
      kind_(kind) {
    const PageSettings& page = values.page;

    auto* titleGroup = new QGroupBox(tr("&Title"), this);
    title_ = new QLineEdit(titleGroup);
    title_->setObjectName(QStringLiteral("1018"));
    // The text has to be set before the limiter is made: a long title then appears whole, and
    // length_ starts from its real length.
    title_->setText(QString::fromLatin1(page.Title));
    new TypingLimit(PageSettings::kTitleTypedLimit, title_);
    // Shows the beginning of a title that is wider than the field; setText leaves the cursor at
    // the end.
    title_->setCursorPosition(0);
    auto* titleLayout = new QVBoxLayout(titleGroup);
    titleLayout->addWidget(title_);
    titleLayout->addWidget(Help(tr("Type in the Title of the puzzle."), titleGroup));
    titleLayout->addStretch(1);

    auto* showGroup = new QGroupBox(tr("&Show"), this);
    auto* showLayout = new QGridLayout(showGroup);
    // The one box that differs between the kinds; it takes the top left cell. The boxes are
    // created in reading order, which is also Qt's default Tab order.
    QCheckBox* first = nullptr;
    if (kind_ == CPageDocument::Kind::WordSearch)
        first = border_ = Check(tr("&Border"), 1044, page.ShowBorder, showGroup);
    else
        first = fill_ = Check(tr("&Fill Background"), 1011, page.FillBackGround, showGroup);
    clues_ = Check(tr("C&lues"), 1042, page.ShowClues, showGroup);
    grid_ = Check(tr("&Grid"), 1045, page.ShowGrid, showGroup);
    answers_ = Check(tr("&Answers"), 1043, page.ShowAnswers, showGroup);
    showLayout->addWidget(first, 0, 0);
    showLayout->addWidget(clues_, 0, 1);
    showLayout->addWidget(grid_, 1, 0);
    showLayout->addWidget(answers_, 1, 1);
    showLayout->addWidget(Help(tr("Select the options which you want in the puzzle"), showGroup), 2, 0, 1, 2);
    showLayout->setRowStretch(3, 1);

    auto* centreGroup = new QGroupBox(tr("&Centre Print"), this);
    centre_ = Check(tr("&Print the puzzle in the centre of the page"), 1010, page.Centre, centreGroup);
    auto* centreLayout = new QVBoxLayout(centreGroup);
    centreLayout->addWidget(centre_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(titleGroup, 0, 0);
    layout->addWidget(showGroup, 0, 1);
    layout->addWidget(centreGroup, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
}

// Needed although typing is limited, because a longer title from the document passes the limiter
// uncut. A title of exactly the limit is accepted.
bool CPageLayoutPage::Validate(bool tell) {
    if (title_->text().size() <= PageSettings::kTitleTypedLimit)
        return true;
    if (tell)
        ReportField(tr("Please enter no more than %1 characters.").arg(PageSettings::kTitleTypedLimit),
                    title_);
    return false;
}

void CPageLayoutPage::StoreValues(CPageDocument::SheetValues& values) const {
    PageSettings& page = values.page;
    // Reverses the fromLatin1 of the constructor, one byte for each character, so the length that
    // Validate checked is also the stored length in bytes.
    page.Title = title_->text().toLatin1();
    // A null box means the flag does not apply to this kind, and the value already in the sheet's
    // copy is kept.
    if (border_)
        page.ShowBorder = border_->isChecked() ? 1 : 0;
    if (fill_)
        page.FillBackGround = fill_->isChecked() ? 1 : 0;
    page.ShowClues = clues_->isChecked() ? 1 : 0;
    page.ShowGrid = grid_->isChecked() ? 1 : 0;
    page.ShowAnswers = answers_->isChecked() ? 1 : 0;
    page.Centre = centre_->isChecked() ? 1 : 0;
}
