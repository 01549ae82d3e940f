#pragma once
// ipuz, the open JSON format of puzzle programs (version 2), for crosswords and word searches.
//
// A crossword is written as the kind "http://ipuz.org/crossword#1": its dimensions, the puzzle grid
// (clue numbers, 0 for an unnumbered white square, "#" for a block, null where the outline has no
// square), the solution (letters, "#", null where no letter is given or there is no square), the
// Across and Down clues as [number, text] and the title. A word search is written as the kind
// "http://ipuz.org/wordsearch#1": its letter grid (null where the outline has no square) and as
// its solution each word with the squares it runs through, as [column, row] counted from 0 at the
// top-left square.
//
// The reader takes crosswords as other programs write them: numbers as numbers or texts, cells as
// objects with styles, clues as arrays or objects, texts with the little HTML the format allows, and
// the whole file wrapped in ipuz(...). What the crossword document cannot show but the puzzle does
// not need (circles, colours, other metadata) is left out with a note; what the puzzle does need
// (bars between squares, clues that span several answers, other directions) is refused.
#include "exchange/ExchangeCrossword.h"
#include "exchange/ExchangeError.h"

#include <QByteArray>

class CPuzzleDoc;

class IpuzFile {
public:
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024; // far beyond any 30 by 30 puzzle

    static QByteArray WriteCrossword(const ExchangeCrossword& crossword);
    // Refused when a listed word is not in the grid (the last layout could not fit it) or is there
    // twice.
    static ExchangeError WriteWordSearch(const CPuzzleDoc& doc, QByteArray& out);

    static ExchangeError ReadCrossword(const QByteArray& bytes, ExchangeCrossword& out);

    // A text of the file without its HTML: the inline tags the format allows dropped, <br> a space,
    // white space one space and none at the ends, then character references decoded.
    static QString PlainText(const QString& html);
    // A text of a document in the format's HTML: &, < and > escaped, and the white space that HTML
    // would fold written as character references, so that PlainText gives the text back.
    static QString HtmlText(const QString& text);
};
