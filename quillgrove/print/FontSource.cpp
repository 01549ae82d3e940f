#include "print/FontSource.h"

#include <QFontDatabase>

namespace {
const FontSource* installed = nullptr;

bool Offered(const QString& family) {
    // Families whose name starts with a dot are the system's private ones.
    return !family.isEmpty() && !family.startsWith(QLatin1Char('.')) && !QFontDatabase::isPrivateFamily(family);
}
} // namespace

FontSource::~FontSource() = default;

QStringList FontSource::ScreenFonts() const {
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        if (Offered(family))
            fonts << family;
    }
    return fonts;
}

QStringList FontSource::PrinterFonts() const {
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        if (Offered(family) && QFontDatabase::isScalable(family))
            fonts << family;
    }
    return fonts;
}

const FontSource& FontSource::Current() {
    static const FontSource system;
    return installed != nullptr ? *installed : system;
}

const FontSource* FontSource::Install(const FontSource* source) {
    const FontSource* previous = installed;
    installed = source;
    return previous;
}
