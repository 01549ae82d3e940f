#pragma once
// The Across Lite crossword file (.puz, version 1.3), with its checksums.
//
// Layout, all numbers little-endian: a 52-byte header (the file checksum, "ACROSS&DOWN\0", the
// checksum of the 8 bytes from offset 44, the masked low and high checksums, "1.3\0", reserved
// bytes, the width, the height, the clue count, the puzzle type and the scrambled tag), then the
// solution (one byte a square, row by row, "." a block), the solver's grid ("-" an empty white
// square), the NUL-terminated title, author, copyright, the clues in the order of their numbers
// (Across before Down on the same number) and the notes, then optional extra sections (4-byte
// name, 2-byte length, 2-byte checksum, data, NUL).
//
// A .puz holds no numbers: readers number the grid the usual way, so the writer refuses nothing
// more than the crossword model already ensures, except an incomplete solution (the format holds
// the whole solution) and letters the format reserves. The solution is written in capitals, as
// solvers type it. The reader refuses rebus squares and a scrambled solution is opened without
// answers; wrong checksums and circles are noted.
#include "exchange/ExchangeCrossword.h"
#include "exchange/ExchangeError.h"

#include <QByteArray>
#include <cstdint>

class PuzFile {
public:
    static constexpr int kHeaderSize = 52;
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    static ExchangeError Write(const ExchangeCrossword& crossword, QByteArray& out);
    static ExchangeError Read(const QByteArray& bytes, ExchangeCrossword& out);

    // The format's running checksum of n bytes, from start: rotate the 16 bits right by one, add
    // the byte.
    static uint16_t Checksum(const char* data, qsizetype n, uint16_t start = 0);
    static uint16_t Checksum(const QByteArray& bytes, uint16_t start = 0) {
        return Checksum(bytes.constData(), bytes.size(), start);
    }
};
