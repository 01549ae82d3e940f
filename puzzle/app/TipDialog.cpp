/*
 * Shows one tip at a time and carries the reading place from one run to the next through the
 * settings store. The constructor builds the widgets, takes the stored position, drops it if the
 * file's time stamp has changed, seeks there and reads a tip. NextTip goes on from where that left
 * the file, and the destructor stores the place reached. The start-up choice is written only by
 * accept, so leaving the dialog another way keeps the old setting.
 */
#include "app/TipDialog.h"

#include "framework/IniFile.h"
#include "framework/Prompter.h"
#include "res/Pictures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

const QString TipDialog::kNoFileText = QStringLiteral("Tips file does not exist in the prescribed directory");
const QString TipDialog::kTroubleText = QStringLiteral("Trouble reading the tips file");
const QString TipDialog::kNoTipsText = QStringLiteral("The tips file holds no tips.");

namespace {
const QString kTipSection = QStringLiteral("Tip");

// The white panel with the light bulb and "Did you know..." beside it.
class TipPanel : public QWidget {
public:
    explicit TipPanel(QWidget* parent) : QWidget(parent), bulb_(Pictures::Bitmap(103)) {
        setObjectName(QStringLiteral("tipPanel"));
        setMinimumSize(380, 150);
    }
    // The bulb is drawn at x 10, so text starts 12 pixels to the right of it. The dialog's layout
    // takes its margins from here and from HeadingBottom to keep the tip label clear of what
    // paintEvent draws; change them together with the drawing offsets.
    int TextLeft() const { return bulb_.width() + 22; }
    int HeadingBottom() const { return 12 + bulb_.height(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(palette().color(QPalette::Mid));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so without
        // the adjustment the right and bottom edges would be cut off.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawPixmap(10, 10, bulb_);
        QFont heading = font();
        heading.setBold(true);
        heading.setPointSizeF(heading.pointSizeF() * 1.5);
        p.setFont(heading);
        p.setPen(Qt::black);
        p.drawText(QRect(TextLeft(), 10, width() - TextLeft() - 10, bulb_.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Did you know..."));
    }

private:
    QPixmap bulb_;
};
} // namespace

QString TipDialog::FindTipsFile() {
    const QString name = QStringLiteral("tips.txt");
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates{QDir::current().filePath(name), QDir(appDir).filePath(name),
                                 QDir(appDir).filePath(QStringLiteral("../share/puzzle/") + name)};
    // The first match wins, so a tips.txt in the working directory hides an installed one.
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return candidates.first();
}

TipDialog::TipDialog(IniFile& profile, const QString& tipsPath, QWidget* parent)
    : QDialog(parent), profile_(profile), file_(tipsPath) {
    setWindowTitle(QStringLiteral("Tip of the Day"));

    auto* panel = new TipPanel(this);
    tipLabel_ = new QLabel(panel);
    tipLabel_->setObjectName(QStringLiteral("tipText"));
    // A tip is a line of a text file: shown as written, never as markup that could load pictures.
    tipLabel_->setTextFormat(Qt::PlainText);
    tipLabel_->setWordWrap(true);
    tipLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipLabel_->setAutoFillBackground(true);
    QPalette white = tipLabel_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    tipLabel_->setPalette(white);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(panel->TextLeft(), panel->HeadingBottom() + 6, 14, 12);
    panelLayout->addWidget(tipLabel_);

    startUp_ = new QCheckBox(QStringLiteral("&Show Tips on StartUp"), this);
    next_ = new QPushButton(QStringLiteral("&Next Tip"), this);
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setDefault(true);
    connect(next_, &QPushButton::clicked, this, &TipDialog::NextTip);
    connect(close_, &QPushButton::clicked, this, &TipDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startUp_);
    buttons->addStretch(1);
    buttons->addWidget(next_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    resize(470, 230);

    // With no entry the default 0 counts as "show", so the box is ticked on a first run.
    showAtStartUp_ = profile_.GetInt(kTipSection, QStringLiteral("StartUp"), 0) == 0;
    startUp_->setChecked(showAtStartUp_);
    qint64 position = profile_.GetInt(kTipSection, QStringLiteral("FilePos"), 0);

    // Without a file neither TimeStamp nor FilePos is written, so the reading place is still good
    // if the same file comes back.
    if (!file_.IsOpen()) {
        tipText_ = kNoFileText;
        next_->setEnabled(false);
    } else {
        const QString stamp = file_.CreationTime();
        // A byte position taken in another file could land in the middle of a line, so it is given
        // up together with the old stamp.
        if (stamp != profile_.GetString(kTipSection, QStringLiteral("TimeStamp"))) {
            position = 0;
            profile_.WriteString(kTipSection, QStringLiteral("TimeStamp"), stamp);
        }
        // A negative stored position fails here. The tip text then stays empty, but Next Tip can
        // still read on from the file's current place.
        if (!file_.Seek(position))
            prompter().Message(kTroubleText, MsgButtons::Ok, MsgIcon::Exclamation);
        else
            ReadNextTip();
    }
    tipLabel_->setText(tipText_);
}

TipDialog::~TipDialog() {
    // The position lies just after the last piece read, so the next run begins with the tip that
    // follows. The cap keeps the 64-bit value from wrapping in the cast to int.
    if (file_.IsOpen())
        profile_.WriteInt(kTipSection, QStringLiteral("FilePos"),
                          int(std::min<qint64>(file_.Position(), INT32_MAX)));
}

void TipDialog::ReadNextTip() {
    QString tip;
    switch (file_.Next(&tip)) {
    case TipFile::Result::Tip:
        tipText_ = tip;
        break;
    case TipFile::Result::NoTip:
        tipText_ = kNoTipsText;
        break;
    // tipText_ is left alone, so the tip shown before stays in the panel.
    case TipFile::Result::Trouble:
        prompter().Message(kTroubleText, MsgButtons::Ok, MsgIcon::Exclamation);
        break;
    }
}

void TipDialog::NextTip() {
    ReadNextTip();
    tipLabel_->setText(tipText_);
}

void TipDialog::accept() {
    showAtStartUp_ = startUp_->isChecked();
    // Ticked is written as 0, the inverse that the constructor turns back.
    profile_.WriteInt(kTipSection, QStringLiteral("StartUp"), showAtStartUp_ ? 0 : 1);
    QDialog::accept();
}
