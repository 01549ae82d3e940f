/*
 * Builds the about box once from facts read at opening and then keeps only its memory figures
 * current. The constructor fills the name, system and processor labels, lays them out in a
 * two-column grid, calls RefreshMemory for the first figures and starts a one-second timer that
 * calls it again. Ok, Escape and the title bar's button end in closeEvent, after which Qt deletes
 * the box and, with it, the timer and labels.
 */
#include "ui/AboutBox.h"

#include "core/GeneratorState.h"
#include "ui/SystemFacts.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <thread>

namespace {

// Names and facts of this machine (the user's full name, the processor): shown as written.
QLabel* Plain(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Left to itself QLabel guesses the format, and a name containing tags would be drawn as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Twips::FormFont(8.25, false));
    return label;
}

QFrame* Rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

AboutBox::AboutBox(GeneratorState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("About Box"));
    // Closing destroys the box, so it has to be made with new, and pointers to it or its labels
    // end there.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // CustomizeWindowHint switches off the default title bar buttons, leaving just those named
    // here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Twips::FormFont(8.25, false));

    auto* name = new QLabel(QStringLiteral("Quillgrove 3.0"), this);
    name->setFont(Twips::FormFont(12, true));
    auto* edition = Plain(QStringLiteral("32-Bit version for Windows95"), this);

    // The owner: the user's full name; an organisation only where the system records one.
    user_ = Plain(QStringLiteral("User Name"), this);
    company_ = Plain(QStringLiteral("Company Name"), this);
    const QString fullName = SystemFacts::ThisUserFullName();
    // The caption set above stays when the name comes back empty.
    if (!fullName.isEmpty())
        user_->setText(fullName);
    const QString organisation = SystemFacts::ThisOrganisation();
    if (!organisation.isEmpty())
        company_->setText(organisation);

    int major = 0, minor = 0, buildNumber = 0;
    SystemFacts::ParseRelease(SystemFacts::ThisKernelRelease(), major, minor, buildNumber);
    system_ = Plain(SystemFacts::ThisSystemName(), this);
    version_ = Plain(SystemFacts::VersionText(major, minor), this);
    build_ = Plain(SystemFacts::BuildText(buildNumber), this);

    const QString cpuinfo = SystemFacts::ReadFile(QStringLiteral("/proc/cpuinfo"));
    int processors = SystemFacts::ProcessorCount(cpuinfo);
    // A count of zero or less falls back to the thread library, which may itself answer 0 when it
    // can't tell; max makes that 1.
    if (processors <= 0)
        processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    cpu_ = Plain(SystemFacts::CpuText(processors, SystemFacts::ProcessorName(cpuinfo)), this);
    cpu_->setWordWrap(true);

    physical_ = Plain(QString(), this);
    paging_ = Plain(QString(), this);
    virtual_ = Plain(QString(), this);
    load_ = Plain(QString(), this);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(Twips::ToPixels(1215));
    connect(ok_, &QPushButton::clicked, this, [this] {
        state_.PlayClick();
        close();
    });

    auto* top = new QVBoxLayout;
    top->addWidget(name);
    top->addWidget(edition);

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(Twips::ToPixels(180));
    int row = 0;
    // Puts a bold caption in column 0 and its value in column 1, then moves on. The shared row
    // counter starts at 0, so after the six full-width rows 0 to 5 the processor line lands in row
    // 6.
    auto add = [&](const QString& caption, QWidget* value) {
        auto* c = new QLabel(caption, this);
        c->setFont(Twips::FormFont(8.25, true));
        facts->addWidget(c, row, 0, Qt::AlignLeft | Qt::AlignTop);
        facts->addWidget(value, row, 1);
        ++row;
    };
    facts->addWidget(user_, row++, 0, 1, 2);
    facts->addWidget(company_, row++, 0, 1, 2);
    facts->addWidget(Rule(this), row++, 0, 1, 2);
    facts->addWidget(system_, row++, 0, 1, 2);
    facts->addWidget(version_, row++, 0, 1, 2);
    facts->addWidget(build_, row++, 0, 1, 2);
    add(QStringLiteral("CPU Type:"), cpu_);
    facts->addWidget(Rule(this), row++, 0, 1, 2);
    add(QStringLiteral("Physical Memory:"), physical_);
    add(QStringLiteral("Paging Memory:"), paging_);
    add(QStringLiteral("Virtual Memory:"), virtual_);
    add(QStringLiteral("System Memory Load:"), load_);
    facts->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips::ToPixels(240), Twips::ToPixels(180), Twips::ToPixels(240),
                               Twips::ToPixels(180));
    layout->addLayout(top);
    layout->addWidget(Rule(this));
    layout->addLayout(facts);
    layout->addLayout(buttons);
    setFixedWidth(Twips::ToPixels(5700));

    // The memory labels were created empty; this fills them before the first tick, a second away.
    RefreshMemory();
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &AboutBox::RefreshMemory);
    timer_->start();
}

void AboutBox::RefreshMemory() {
    const std::optional<SystemFacts::Memory> memory = SystemFacts::ThisMemory();
    if (!memory)
        return; // the labels keep their last figures
    physical_->setText(SystemFacts::FreeText(memory->freePhysical));
    paging_->setText(SystemFacts::FreeText(memory->freePaging));
    virtual_->setText(SystemFacts::FreeText(memory->freeVirtual));
    load_->setText(SystemFacts::LoadText(memory->loadPercent));
}

void AboutBox::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event); // not QDialog's, which would call reject() again
}

void AboutBox::reject() {
    // Escape arrives here; going through close() gives it the same closeEvent and deletion as the
    // other ways out.
    close();
}
