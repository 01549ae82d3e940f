#pragma once
// Between the stored font records (heights in points) and the QFont the font chooser works with
// (pixel sizes on the screen). Both directions go through the device heights of the screen, so a
// font chosen at 12 points is kept as height -12 and offered again at 12 points.
#include "page/FontRecord.h"

#include <QFont>

// The logical vertical dots per inch of the primary screen (96 when there is no screen).
int ScreenDpiY();

// The chooser's starting font for a record whose height is in points.
QFont ChooserFontFromRecord(const FontRecord& points, int dpi);

// The record for a font the chooser confirmed: face, height (character height, in points), weight,
// slant, underline, strike-out and family from font; the fields a QFont does not carry
// (escapement, orientation, character set, precisions, quality) are kept from base.
FontRecord RecordFromChosenFont(const QFont& font, int dpi, const FontRecord& base);
