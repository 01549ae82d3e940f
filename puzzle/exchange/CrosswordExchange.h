#pragma once
// A crossword document as an exchange crossword and back.
//
// Out: the squares that boxes cover are white (with their letters), the other squares of the
// outline blocks and the squares cut out of it voids; the boxes must be exactly the answers a
// reader of the file finds, every run of two or more white squares bounded by blocks or the edge,
// so the numbers and clues come out as the document shows them. A document where that does not
// hold (boxes end to end, a clash, a box beyond the grid) is refused with a sentence that names the
// box or square.
//
// In: every answer of the file becomes an answer box, with its clue and, where the file's solution
// gives all its letters, its answer; voids are cut out of the outline. What a crossword document
// cannot hold (more than 30 by 30 squares or 100 answers, rebus squares, white squares outside
// every answer, clue numbers that differ from the document's own numbering, characters outside its
// 8-bit character set, page/DocumentText) is refused with a sentence that says which.
#include "exchange/ExchangeCrossword.h"
#include "exchange/ExchangeError.h"

#include <QByteArray>

class CXWordDoc;

class CrosswordExchange {
public:
    // format names the file for messages: "an ipuz file", "a .puz file".
    static ExchangeError FromDocument(const CXWordDoc& doc, const QString& format, ExchangeCrossword& out);
    // Into a document as File New leaves it; notes gets what was left out on the way (the crossword's
    // own notes first). The caller marks the document modified or not.
    static ExchangeError ToDocument(const ExchangeCrossword& crossword, CXWordDoc& doc, QStringList& notes);
};
