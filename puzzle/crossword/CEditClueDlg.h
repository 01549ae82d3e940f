#pragma once
// "Edit Clue": the clue and the answer of one box, with the letters its crossing boxes already give.
#include <QDialog>

class CXWordGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class CEditClueDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEditClueDlg(QWidget* parent = nullptr);

    void SetValues(const QString& clue, const QString& answer, const QString& pattern);
    QString ClueText() const;
    QString AnswerText() const;

    QLineEdit* ClueEdit() const { return clue_; }
    QLineEdit* AnswerEdit() const { return answer_; }
    QLabel* PatternLabel() const { return pattern_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // Runs the dialog for box index until a valid OK or Cancel: an answer that is neither empty nor
    // as long as the box brings "This clue needs an answer with %d letters" and the dialog again with
    // the typed texts. Returns whether the texts were stored.
    static bool EditClue(CXWordGrid& grid, int index, QWidget* parent = nullptr);

private:
    QLineEdit* clue_;
    QLineEdit* answer_;
    QLabel* pattern_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
