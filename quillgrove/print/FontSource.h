#pragma once
// Where the font window gets its two lists. On this platform the screen offers every installed
// family; printing goes through Qt, which embeds outline fonts, so the printer has the scalable
// ones. Tests install lists of their own.
#include <QStringList>

class FontSource {
public:
    virtual ~FontSource();
    virtual QStringList ScreenFonts() const;
    virtual QStringList PrinterFonts() const;

    // The source in use (the system's unless one was installed).
    static const FontSource& Current();
    // Installs a source (not owned); nullptr goes back to the system's. Returns the previous one.
    static const FontSource* Install(const FontSource* source);
};
