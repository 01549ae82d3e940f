#include "print/FontSource.h"

#include <QFontDatabase>

namespace {
const FontSource* installed = nullptr;

bool Offered(const QString& family) {
    // Families whose name starts with a dot are the system's private ones.
    return !family.isEmpty() && !family.startsWith(QLatin1Char('.')) &&
           !QFontDatabase::isPrivateFamily(family);
}
// Families that several foundries provide are listed as "Name [Foundry]"; the name alone is what a
// font is chosen and stored by.
QString PlainFamily(const QString& family) {
    const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

void AddOnce(QStringList& fonts, const QString& family) {
    const QString plain = PlainFamily(family);
    if (!fonts.contains(plain))
        fonts << plain;
}
} // namespace

FontSource::~FontSource() = default;

QStringList FontSource::ScreenFonts() const {
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        if (Offered(family))
            AddOnce(fonts, family);
    }
    return fonts;
}

QStringList FontSource::PrinterFonts() const {
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        if (Offered(family) && QFontDatabase::isScalable(family))
            AddOnce(fonts, family);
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
