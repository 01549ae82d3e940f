/*
 * Shows one box's clue and answer for editing and writes them back to the grid once the answer's
 * length is accepted. EditClue is the way in: it fills the dialog from the grid item, runs it in a
 * loop and checks the answer after OK. The dialog itself only closes on OK or Cancel; it knows
 * neither the grid nor the length rule. The texts are Latin-1 bytes in the grid and QString in the
 * fields, converted on the way in and out.
 */
#include "crossword/CEditClueDlg.h"

#include "crossword/CXWordGrid.h"
#include "crossword/DialogUnits.h"
#include "framework/DialogRunner.h"
#include "framework/Prompter.h"
#include "page/DocumentTextValidator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

CEditClueDlg::CEditClueDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Edit Clue"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const DialogUnits du(DialogUnits::DialogFont());
    du.SetupDialog(this, 274, 94);

    auto* clueGroup = new QGroupBox(QStringLiteral("&Clue"), this);
    du.Place(clueGroup, 8, 4, 260, 32);
    clue_ = new QLineEdit(clueGroup);
    clue_->setObjectName(QStringLiteral("1025"));
    // QLineEdit's own limit of 32767 characters would cut a longer text from the document.
    clue_->setMaxLength(std::numeric_limits<int>::max());
    new DocumentTextValidator(clue_);
    // The last pair repeats the corner of clueGroup, the field's parent.
    du.Place(clue_, 12, 16, 252, 12, 8, 4);

    auto* answerGroup = new QGroupBox(QStringLiteral("&Answer"), this);
    du.Place(answerGroup, 8, 40, 260, 28);
    answer_ = new QLineEdit(answerGroup);
    answer_->setObjectName(QStringLiteral("1026"));
    answer_->setMaxLength(std::numeric_limits<int>::max());
    new DocumentTextValidator(answer_);
    du.Place(answer_, 12, 52, 252, 12, 8, 40);

    pattern_ = new QLabel(this);
    pattern_->setTextFormat(Qt::PlainText); // the answer's letters, from the document
    pattern_->setObjectName(QStringLiteral("1058"));
    du.Place(pattern_, 12, 76, 144, 12);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    du.Place(ok_, 160, 76, 50, 14);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    du.Place(cancel_, 216, 76, 50, 14);
    // Accepts without a check; EditClue looks at the answer after the dialog has closed.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    clue_->setFocus();
}

void CEditClueDlg::SetValues(const QString& clue, const QString& answer, const QString& pattern) {
    clue_->setText(clue);
    answer_->setText(answer);
    pattern_->setText(pattern);
    // Typing then replaces the old clue at once.
    clue_->selectAll();
}

QString CEditClueDlg::ClueText() const {
    return clue_->text();
}

QString CEditClueDlg::AnswerText() const {
    return answer_->text();
}

// An index outside the grid's boxes returns false without showing anything. A true result means
// that both texts were written, even if neither differs from before.
bool CEditClueDlg::EditClue(CXWordGrid& grid, int index, QWidget* parent) {
    if (index < 0 || index >= grid.NoClues)
        return false;
    ClueItem& item = grid.Items[index];
    // Built once, outside the loop, so the typed texts are still there when a refused answer
    // brings the dialog back.
    CEditClueDlg dlg(parent);
    dlg.SetValues(QString::fromLatin1(item.Clue), QString::fromLatin1(item.Answer),
                  grid.AnswerPattern(index));
    for (;;) {
        if (ExecDialog(dlg) != QDialog::Accepted)
            return false;
        const QString answer = dlg.AnswerText();
        const QString problem = CXWordGrid::AnswerProblem(item.Length, answer.size());
        if (!problem.isEmpty()) {
            prompter().Message(problem, MsgButtons::Ok, MsgIcon::Exclamation);
            continue;
        }
        // Reached only after the length check, so Cancel or a refused answer leaves both texts of
        // the item as they were.
        item.Clue = dlg.ClueText().toLatin1();
        item.Answer = answer.toLatin1();
        return true;
    }
}
