/*
 * Shows a splash dialog, prepares the shared generator state behind it, and reports once when it
 * has been closed. The constructor only builds the widgets and two background-coloured images;
 * Start() does the work in a fixed order, with starting_ set for its whole length. Ok, Escape and
 * the window system all end in closeEvent(), which either postpones the close in closeAsked_ or
 * lets it through and emits Closed().
 */
#include "ui/StartupWindow.h"

#include "core/GeneratorState.h"
#include "core/SettingsFile.h"
#include "ui/AssetLocator.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

StartupWindow::StartupWindow(GeneratorState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Quillgrove 3.0"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(Twips::FormFont());

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Twips::Place(frame, 120, 60, 7575, 3375);

    // Combine() walks the scan lines as 32-bit QRgb values, so its target has to be in this
    // format. The window colour goes in first because the logos are blended with what is already
    // there.
    picture1_ = QImage(Twips::Size(3495, 2895), QImage::Format_RGB32);
    picture2_ = QImage(Twips::Size(1695, 1935), QImage::Format_RGB32);
    const QColor background = palette().color(QPalette::Window);
    picture1_.fill(background);
    picture2_.fill(background);
    logo1_ = new QLabel(frame);
    logo2_ = new QLabel(frame);
    Twips::Place(logo1_, 120, 240, 3495, 2895);
    Twips::Place(logo2_, 5520, 120, 1695, 1935);

    auto* name = new QLabel(QStringLiteral("Quillgrove 3.0"), frame);
    name->setFont(Twips::FormFont(24, true));
    name->setAlignment(Qt::AlignCenter);
    Twips::Place(name, 3735, 2115, 3720, 585);
    auto* edition = new QLabel(QStringLiteral("32-bit version for Windows95"), frame);
    edition->setFont(Twips::FormFont(12, true));
    edition->setAlignment(Qt::AlignCenter);
    Twips::Place(edition, 3735, 2730, 3720, 375);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    Twips::Place(ok_, 3307, 3570, 1215, 375);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        close();
    });
    setFixedSize(Twips::Size(7830, 4080));
}

void StartupWindow::Start() {
    // Until the steps are done (the applause included) the window cannot be left: Ok is greyed,
    // and a close asked for meanwhile (Escape, the window system) is carried out at the end. The
    // sound is waited for in an event loop that would otherwise open the main window under it.
    starting_ = true;
    ok_->setEnabled(false);
    // center() includes the screen's own offset. With the centre at (959, 519), a 500 by 300
    // window moves to (709, 369).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    // Defaults come before the settings file is read; the other way round they could overwrite
    // what the file supplied.
    state_.SetStartupDefaults();
    DrawLogos();
    // Lets the window and its logos paint before the loading and the sound take over.
    QCoreApplication::processEvents();
    SettingsFile(state_).LoadSettings();
    state_.PlayStartupSound();
    state_.DeriveLayoutValues();
    // Must be cleared before the close() below, or closeEvent() would postpone that close as well.
    starting_ = false;
    ok_->setEnabled(true);
    ok_->setFocus();
    if (closeAsked_)
        close();
}

void StartupWindow::Combine(QImage& target, const QString& fileName, bool useXor) {
    const QImage logo = QImage(AssetLocator::Find(fileName)).convertToFormat(QImage::Format_RGB32);
    // A file that cannot be read gives a null image, which stays null through the conversion.
    if (logo.isNull())
        return;
    const int w = std::min(target.width(), logo.width());
    const int h = std::min(target.height(), logo.height());
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto* src = reinterpret_cast<const QRgb*>(logo.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Only the colour bits take part; the top byte is set back to 0xFF, as RGB32 expects.
            // For 0xD4D0C8, AND with white keeps it and AND with black gives 0; XOR with 0xAA0000
            // then turns that 0 into 0xAA0000.
            const QRgb colour = src[x] & 0x00FFFFFFu;
            dst[x] =
                0xFF000000u | (useXor ? ((dst[x] ^ colour) & 0x00FFFFFFu) : (dst[x] & colour & 0x00FFFFFFu));
        }
    }
}

// The AND picture has to come first: where it is black it clears the background, and the XOR
// picture then puts its colours there. Where the first is white and the second black, the
// background stays.
void StartupWindow::DrawLogos() {
    Combine(picture1_, QStringLiteral("qglogo2.bmp"), false);
    Combine(picture1_, QStringLiteral("qglogo1.bmp"), true);
    Combine(picture2_, QStringLiteral("mflogo4.bmp"), false);
    Combine(picture2_, QStringLiteral("mflogo3.bmp"), true);
    logo1_->setPixmap(QPixmap::fromImage(picture1_));
    logo2_->setPixmap(QPixmap::fromImage(picture2_));
}

void StartupWindow::closeEvent(QCloseEvent* event) {
    if (starting_) {
        closeAsked_ = true;
        event->ignore();
        return;
    }
    // QDialog's own closeEvent() would call reject(), which here leads straight back to close().
    QWidget::closeEvent(event);
    if (!closedOnce_) {
        closedOnce_ = true;
        emit Closed();
    }
}

// Sends Escape through closeEvent(), so it is postponed and signalled like any other close.
void StartupWindow::reject() {
    close();
}
