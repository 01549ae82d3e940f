/*
 * Sets up a QFont from a print font: 12 points become 240 pixels, and the heading flag alone
 * decides weight and underline.
 */
#include "print/PrintFontMaker.h"

QFont PrintFontMaker::Make(const PrintFont& font) {
    QFont f(font.name);
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(font.Twips());
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    // The heading emphasis: bold and underlined.
    f.setBold(font.heading);
    f.setUnderline(font.heading);
    return f;
}
