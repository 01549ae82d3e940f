/*
 * Measures a text's width and height with Qt's font metrics, through one process-wide measurer
 * that can be swapped.
 */
#include "print/TextMeasurer.h"

#include "print/PrintFontMaker.h"

#include <QFontMetricsF>

namespace {
const TextMeasurer* installedMeasurer = nullptr;
}

TextMeasurer::~TextMeasurer() = default;

QSizeF TextMeasurer::Measure(const PrintFont& font, const QString& text) const {
    const QFontMetricsF metrics(PrintFontMaker::Make(font));
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

const TextMeasurer& TextMeasurer::Current() {
    static const TextMeasurer system;
    return installedMeasurer != nullptr ? *installedMeasurer : system;
}

const TextMeasurer* TextMeasurer::Install(const TextMeasurer* measurer) {
    // Hand this pointer back to Install to restore the earlier state; null stands for the built-in
    // measurer.
    const TextMeasurer* previous = installedMeasurer;
    installedMeasurer = measurer;
    return previous;
}
