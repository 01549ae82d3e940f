#pragma once
// How the print control measures text: width and height in twips in a font. The system's version
// asks Qt for the font's metrics at a size of one pixel per twip; tests install fixed metrics so
// that positions can be checked exactly.
#include "print/PrintFont.h"

#include <QSizeF>
#include <QString>

class TextMeasurer {
public:
    virtual ~TextMeasurer();
    virtual QSizeF Measure(const PrintFont& font, const QString& text) const;

    // The measurer in use (the system's unless one was installed).
    static const TextMeasurer& Current();
    // Installs a measurer (not owned); nullptr goes back to the system's. Returns the previous one.
    static const TextMeasurer* Install(const TextMeasurer* measurer);
};
