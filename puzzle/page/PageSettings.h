#pragma once
// How a document's page looks: flags, colours, centring, title and fonts. Both document types share
// the record; the word search uses ShowBorder and textfont, the crossword FillBackGround, crossfont,
// cluefont and numfont.
#include "page/FontRecord.h"

#include <QByteArray>
#include <QColor>
#include <cstdint>

using ColourRef = uint32_t; // 0x00BBGGRR

inline QColor ToQColor(ColourRef c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline ColourRef FromQColor(const QColor& c) {
    return ColourRef(c.red()) | ColourRef(c.green()) << 8 | ColourRef(c.blue()) << 16;
}

namespace Colour {
constexpr ColourRef Black = 0x00000000;
constexpr ColourRef Red = 0x000000FF;
constexpr ColourRef LightGrey = 0x00C0C0C0;
constexpr ColourRef PaleYellow = 0x00C0FFFF;
} // namespace Colour

struct PageSettings {
    static constexpr int kTitleCapacity = 35; // characters kept from a file
    static constexpr int kTitleTypedLimit = 32; // characters the sheet lets a person type

    int32_t Locked = 0;
    int32_t ShowAnswers = 1;
    int32_t ShowClues = 1;
    int32_t ShowGrid = 1;
    int32_t ShowBorder = 1;     // word search
    int32_t FillBackGround = 1; // crossword
    ColourRef TitleColour = Colour::Black;
    ColourRef PuzzleTextColour = Colour::Red;
    ColourRef ClueTextColour = Colour::Black;
    ColourRef OutlineColour = Colour::Black;
    ColourRef GridColour = Colour::Black;
    ColourRef BackgroundColour = Colour::PaleYellow;
    int32_t Centre = 0;
    int32_t TopBorder[2] = {0, 0};
    int32_t LeftBorder[2] = {0, 0};
    QByteArray Title; // 8-bit characters, at most kTitleCapacity
    FontRecord titlefont = FontRecord::Default();
    FontRecord textfont = FontRecord::Default();
    FontRecord crossfont = FontRecord::Default();
    FontRecord cluefont = FontRecord::Default();
    FontRecord numfont = FontRecord::Default();

    void ResetWordSearch();
    void ResetCrossword(); // also derives numfont
    // numfont = crossfont with width 0 and half the height, truncated toward zero.
    void DeriveNumFont();
    // Sets Title from file bytes, cut to kTitleCapacity characters.
    void SetTitleFromFile(const QByteArray& title);

    // The LOCKED question: true when the caller may go on (unlocking on Yes).
    bool PassLockTest();

    bool operator==(const PageSettings&) const = default;
};

// 0 becomes 1, any other value 0.
inline int32_t Toggled(int32_t v) { return v == 0 ? 1 : 0; }
