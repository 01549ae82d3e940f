#pragma once
// Turns a print control font into a QFont whose pixel size is the font's size in twips, so that
// metrics come out in twips and a painter scaled to twips draws it at its true size. Hinting is
// off: the same text measures alike on screen, in the preview and on the printer.
#include "print/PrintFont.h"

#include <QFont>

class PrintFontMaker {
public:
    static QFont Make(const PrintFont& font);
};
