#pragma once
// Small helpers shared by the word search tests.
#include "wordsearch/CPuzzleDoc.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// The generator state after n more draws from s.
inline uint32_t AdvanceState(uint32_t s, int n) {
    for (int i = 0; i < n; ++i)
        s = s * 214013u + 2531011u;
    return s;
}

// Column c of the grid, top to bottom, as text.
inline QString Column(const CPuzzleDoc& doc, int c) {
    QString out;
    for (int r = 0; r < doc.Height; ++r)
        out += QLatin1Char(doc.GridLetters[size_t(c)][size_t(r)]);
    return out;
}

// The letters under word k's placement.
inline QByteArray LettersAlong(const CPuzzleDoc& doc, int k) {
    QByteArray out;
    const int len = int(doc.Word(k).size());
    for (int i = 0; i < len; ++i)
        out += doc.GridLetters[size_t(doc.WordX[size_t(k)] + i * doc.WordDX[size_t(k)])]
                              [size_t(doc.WordY[size_t(k)] + i * doc.WordDY[size_t(k)])];
    return out;
}

inline void SetLevels(CPuzzleDoc& doc, int32_t down, int32_t diag, int32_t reverse) {
    doc.DownWords = down;
    doc.DiagWords = diag;
    doc.ReverseWords = reverse;
}
