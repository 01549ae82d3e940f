/*
 * Lets the user pick one font family and stores its name in the shared state. OpenWindow makes the
 * list through RunCheck, which compares on the calling thread and handles events between
 * comparisons; other code can therefore call in meanwhile, and checkWindow_ marks that time. Picks
 * go through OnPicked, which keeps the row and restyles the sample. OnOk turns the kept row into a
 * name for the target set in the state and then emits FontChosen.
 */
#include "print/FontDialog.h"

#include "print/FontCheck.h"
#include "print/FontCheckWindow.h"
#include "print/FontSource.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {
void CentreOnScreen(QWidget* w) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // Uses the widget's present size, so that must be set before the call: 300 pixels wide on an
    // area centred at 960 gives a left edge of 810.
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}
} // namespace

FontDialog::FontDialog(GeneratorState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("Select Title Font"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setFont(Twips::FormFont());

    auto* label = new QLabel(QStringLiteral("Available Fonts"), this);
    Twips::Place(label, 240, 120, 2295, 255);
    list_ = new QListWidget(this);
    // Items are put in alphabetical place as they are added, so row numbers are not positions in
    // the list of matches.
    list_->setSortingEnabled(true);
    Twips::Place(list_, 240, 390, 2295, 2055);

    demo_ = new QLabel(QStringLiteral("Sample"), this);
    demo_->setFont(Twips::FormFont(12, true));
    QPalette pal = demo_->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    demo_->setPalette(pal);
    demo_->setAlignment(Qt::AlignCenter);
    demo_->adjustSize();

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    // The buttons run from 2775 to 4110 twips; their middle, 3442, is also the line the sample is
    // centred on below.
    Twips::Place(ok_, 2775, 1590, 1335, 375);
    Twips::Place(cancel_, 2775, 2070, 1335, 375);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &FontDialog::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &FontDialog::OnCancel);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OnPicked(list_->row(item)); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OnPicked(list_->row(item)); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The focus test leaves out row changes that happen while the list lacks the keyboard. A
        // click may come through here and through itemClicked; the second call just picks the same
        // row again.
        if (row >= 0 && list_->hasFocus())
            OnPicked(row); // keyboard picks
    });
    setFixedSize(Twips::Size(4425, 2700));
    // Centre the sample in the space beside the list.
    demo_->move(Twips::ToPixels(3442) - demo_->width() / 2, Twips::ToPixels(800) - demo_->height() / 2);
}

bool FontDialog::OpenWindow() {
    if (checkWindow_ != nullptr)
        return true; // the check is already running
    CentreOnScreen(this);
    if (!listMade_ && !RunCheck())
        return false;
    show();
    raise();
    activateWindow();
    return true;
}

bool FontDialog::RunCheck() {
    const FontSource& source = FontSource::Current();
    const QStringList printer = source.PrinterFonts();
    const QStringList screen = source.ScreenFonts();

    checkWindow_ = new FontCheckWindow(parentWidget());
    checkWindow_->SetScale(static_cast<long long>(printer.size()) * static_cast<long long>(screen.size()));
    CentreOnScreen(checkWindow_);
    checkWindow_->show();
    FontCheckWindow* check = checkWindow_;
    connect(check, &FontCheckWindow::CancelPressed, this, [this] { state_.PlayClick(); });
    const std::optional<QStringList> matches = FontCheck::Match(printer, screen, [check](long long progress) {
        // Without this the Cancel click would wait until the whole check was over. The flag is
        // read right after it, so a click stops the check at the comparison just made.
        QCoreApplication::processEvents();
        if (check->Cancelled())
            return false;
        check->SetProgress(progress);
        return true;
    });
    // Cleared for both outcomes before anything returns, since a pointer left here would make
    // OpenWindow take the check as still running.
    checkWindow_ = nullptr;
    check->close();
    // Deletion waits for the event loop, so the window is not destroyed in the middle of this
    // function.
    check->deleteLater();
    if (!matches) {
        hide();
        return false;
    }
    for (const QString& name : *matches) {
        if (!name.isEmpty())
            list_->addItem(name);
    }
    // Set even when nothing matched: an empty list counts as made and is not checked again.
    listMade_ = true;
    picked_ = 0;
    return true;
}

void FontDialog::OnPicked(int row) {
    if (row < 0)
        return;
    picked_ = row;
    QFont f = demo_->font();
    f.setFamily(list_->item(row)->text());
    demo_->setFont(f);
    // Read before adjustSize, which keeps the top-left corner and so moves the middle when the new
    // family is wider or narrower.
    const QPoint centre = demo_->geometry().center();
    demo_->adjustSize();
    demo_->move(centre - QPoint(demo_->width() / 2, demo_->height() / 2));
}

void FontDialog::OnOk() {
    state_.PlayClick();
    hide();
    // Row 0 stands until something is picked, so Ok alone takes the first name in the alphabet.
    // The row also outlives hiding the window.
    QListWidgetItem* item = list_->item(picked_);
    if (item == nullptr)
        return; // no font that screen and printer share: the previous one stays
    // The target is read now, not when the window opened. The name is stored before the signal, so
    // slots find it in the state.
    if (state_.FontTarget == FontTarget::Title)
        state_.TitleFontName = item->text();
    else
        state_.CluesFontName = item->text();
    emit FontChosen(state_.FontTarget);
}

void FontDialog::OnCancel() {
    state_.PlayClick();
    hide();
}
