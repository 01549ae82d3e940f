/*
 * Shows how far a running comparison has got and records a wish to stop it. SetScale gives the
 * total and SetProgress the part done; both end in a repaint of the strip, which knows only a
 * fraction from 0 to 1. Cancel closes nothing: it sets a flag and emits a signal, and the code
 * that runs the check reads the flag and takes the window down.
 */
#include "print/FontCheckWindow.h"

#include "ui/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {
// picProgress: a sunken strip filled in dark blue from the left.
class ProgressStrip : public QWidget {
public:
    explicit ProgressStrip(QWidget* parent) : QWidget(parent) {}
    double fraction = 0.0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The filled width is cut to whole pixels; the edge lines come after it, so the blue never
        // covers them.
        p.fillRect(QRect(0, 0, static_cast<int>(width() * fraction), height()), QColor(0, 0, 128));
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(Qt::white);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
};
} // namespace

FontCheckWindow::FontCheckWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CancelFont"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setFont(Twips::FormFont());
    auto* note =
        new QLabel(QStringLiteral("Please wait while Quillgrove checks for available fonts..."), this);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    Twips::Place(note, 240, 180, 3045, 495);
    bar_ = new ProgressStrip(this);
    Twips::Place(bar_, 240, 810, 3045, 315);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    Twips::Place(cancel_, 1155, 1305, 1215, 375);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        emit CancelPressed();
    });
    setFixedSize(Twips::Size(3525, 1800));
}

void FontCheckWindow::SetScale(long long scale) {
    // An empty font list gives a scale of 0; taking 1 keeps the division in SetProgress defined.
    scale_ = scale > 0 ? scale : 1;
    SetProgress(progress_);
}

void FontCheckWindow::SetProgress(long long value) {
    progress_ = value;
    auto* strip = static_cast<ProgressStrip*>(bar_);
    // With 4 printer and 10 screen fonts the scale is 40; the third comparison of the second font
    // reports 2 x 3 = 6, a fraction of 0.15.
    strip->fraction = std::clamp(static_cast<double>(value) / static_cast<double>(scale_), 0.0, 1.0);
    strip->update();
}
