#include "page/FontConversion.h"

#include "page/PainterFont.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

int ScreenDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    const int dpi = int(std::lround(screen->logicalDotsPerInchY()));
    return dpi > 0 ? dpi : 96;
}

QFont ChooserFontFromRecord(const FontRecord& points, int dpi) {
    return QFontFromRecord(points.Realised(dpi));
}

namespace {
uint8_t FamilyBits(const QFont& font) {
    switch (font.styleHint()) {
    case QFont::Serif:
        return 0x10; // roman
    case QFont::SansSerif:
        return 0x20; // swiss
    case QFont::TypeWriter:
        return 0x30; // modern
    case QFont::Cursive:
        return 0x40; // script
    case QFont::Decorative:
        return 0x50;
    default:
        return 0x00;
    }
}
} // namespace

FontRecord RecordFromChosenFont(const QFont& font, int dpi, const FontRecord& base) {
    FontRecord r = base;
    if (dpi <= 0)
        dpi = 96;
    int32_t pixels = font.pixelSize();
    if (pixels <= 0 && font.pointSizeF() > 0) // within what the surfaces realise
        pixels =
            int32_t(std::min(std::round(font.pointSizeF() * dpi / 72.0), double(FontRecord::kMaxDeviceSize)));
    if (pixels > 0)
        r.height = FontRecord::DeviceToPoints(-pixels, dpi);
    r.width = 0; // the chooser picks no width: let the font engine choose
    r.weight = font.weight();
    r.italic = font.italic() ? 1 : 0;
    r.underline = font.underline() ? 1 : 0;
    r.strikeOut = font.strikeOut() ? 1 : 0;
    const QByteArray face = font.family().toLatin1();
    if (face != base.FaceName()) {
        // A new face brings its own pitch and family; keep the stored bits for the same face.
        const bool fixed = QFontInfo(font).fixedPitch();
        uint8_t family = FamilyBits(font);
        if (family == 0)
            family = fixed ? 0x30 : 0x00;
        r.pitchAndFamily = uint8_t(family | (fixed ? 0x01 : 0x02));
    }
    r.SetFaceName(face);
    return r;
}
