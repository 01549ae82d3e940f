/*
 * Lets the user switch sound on or off in a form that doesn't block the main window. Both buttons
 * go through TakeChoice, which updates the shared state, and then close the form. The state is
 * held by reference and must outlive the form.
 */
#include "ui/SoundForm.h"

#include "core/GeneratorState.h"
#include "core/SettingsFile.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SoundForm::SoundForm(GeneratorState& state, std::function<void()> soundChanged, QWidget* parent)
    : QDialog(parent), state_(state), soundChanged_(std::move(soundChanged)) {
    setWindowTitle(QStringLiteral("Sound On/Off"));
    // Closing deletes the form, so it must be created with new, and pointers to it end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(Twips::FormFont());

    auto* frame = new QGroupBox(QStringLiteral("Quillgrove Sound Effects"), this);
    Twips::Place(frame, 240, 120, 2895, 1095);
    on_ = new QRadioButton(QStringLiteral("Sound On"), frame);
    off_ = new QRadioButton(QStringLiteral("Sound Off"), frame);
    Twips::Place(on_, 360, 360, 2295, 285);
    Twips::Place(off_, 360, 690, 2295, 285);
    (state_.SoundOn == 1 ? on_ : off_)->setChecked(true);

    done_ = new QPushButton(QStringLiteral("&Done"), this);
    save_ = new QPushButton(QStringLiteral("&Save"), this);
    Twips::Place(done_, 240, 1395, 1335, 375);
    Twips::Place(save_, 1800, 1395, 1335, 375);
    done_->setDefault(true);
    // Without this, Save would become the default button on gaining focus, and Enter would write
    // the settings.
    save_->setAutoDefault(false);
    setFixedSize(Twips::Size(3375, 1995));

    connect(done_, &QPushButton::clicked, this, [this] {
        TakeChoice();
        close();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        // The choice must reach state_ before SaveSettings, or the old setting would be written.
        TakeChoice();
        SettingsFile(state_).SaveSettings();
        close();
    });
}

void SoundForm::TakeChoice() {
    state_.SoundOn = on_->isChecked() ? 1 : 0;
    state_.PlayClick(); // after the choice, so the click sounds only when sound is now on
    if (soundChanged_)
        soundChanged_();
}

void SoundForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event); // not QDialog's, which would call reject() again
}

// Escape closes without TakeChoice, so SoundOn keeps its value.
void SoundForm::reject() {
    close();
}
