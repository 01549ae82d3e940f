/*
 * Restores each document type's page defaults and asks the user before a locked layout may change.
 */
#include "page/PageSettings.h"

#include "framework/Prompter.h"

void PageSettings::ResetWordSearch() {
    *this = PageSettings();
    GridColour = Colour::Black;
}

void PageSettings::ResetCrossword() {
    *this = PageSettings();
    GridColour = Colour::LightGrey;
    // Must follow the reset, which leaves numfont at full default size.
    DeriveNumFont();
}

void PageSettings::DeriveNumFont() {
    numfont = crossfont;
    numfont.width = 0;
    // The sign survives: -17 gives -8.
    numfont.height = crossfont.height / 2;
}

void PageSettings::SetTitleFromFile(const QByteArray& title) { Title = title.left(kTitleCapacity); }

bool PageSettings::PassLockTest() {
    if (Locked == 0)
        return true;
    const MsgResult answer =
        prompter().Message(QStringLiteral("The layout is currently LOCKED to prevent changes. Would you like to "
                                          "unlock it?"),
                           MsgButtons::YesNo, MsgIcon::Question);
    // Any other answer keeps the lock, so the next call asks again.
    if (answer != MsgResult::Yes)
        return false;
    Locked = 0;
    return true;
}
