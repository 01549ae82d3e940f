#include "ui/TitleWindow.h"

#include "core/GeneratorState.h"
#include "ui/StoredTextValidator.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

const char* const TitleWindow::Instructions =
    "Enter the title for your Crossword Puzzle.  Click \"No Title\" to remain without a title for this "
    "puzzle.  "
    "(You can always add one later by clicking the title button in the toolbar.)";

TitleWindow::TitleWindow(GeneratorState& state, std::function<void()> openFontWindow, QWidget* parent)
    : QDialog(parent), state_(state), openFontWindow_(std::move(openFontWindow)) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Puzzle Title"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* instructions = new QLabel(QString::fromLatin1(Instructions), this);
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignCenter);
    Twips::Place(instructions, 240, 105, 6135, 570);

    title_ = new QLineEdit(this);
    Twips::Place(title_, 240, 735, 6135, 675);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    font_ = new QPushButton(QStringLiteral("Change &Font"), this);
    noTitle_ = new QPushButton(QStringLiteral("&No Title Yet"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    int x = 240;
    for (QPushButton* b : {ok_, font_, noTitle_, cancel_}) {
        Twips::Place(b, x, 1560, 1395, 375);
        b->setAutoDefault(false);
        x += 1395 + 185;
    }
    ok_->setDefault(true);
    setFixedSize(Twips::Size(6615, 2100));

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

    ShowTitleFont();
    title_->setText(state_.PuzzleTitle); // as stored: the check is for what comes in
    title_->setValidator(new StoredTextValidator(StoredTextValidator::Reporter(this, state_), title_));
}

void TitleWindow::ShowTitleFont() {
    QFont f(state_.TitleFontName);
    f.setPointSize(24);
    title_->setFont(f);
}

void TitleWindow::closeEvent(QCloseEvent* event) {
    state_.Host().SetPointer(HostPointer::Arrow);
    QWidget::closeEvent(event);
}

void TitleWindow::reject() {
    close();
}
