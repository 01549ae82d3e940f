#pragma once
// Crossword documents made box by box, as the layout dialog makes them, for the exchange tests.
#include "crossword/CXWordDoc.h"

#include <QString>
#include <initializer_list>

struct TestBox {
    int column; // from 0
    int row;
    int length;
    bool across;
    const char* clue;
    const char* answer;
};

// A document of columns by rows squares with the boxes in this order, recomputed.
inline void MakeCrossword(CXWordDoc& doc, int columns, int rows, std::initializer_list<TestBox> boxes,
                          const char* title = "") {
    doc.OnNewDocument(false);
    CXWordGrid& g = doc.Grid();
    g.Reset(columns, rows);
    for (const TestBox& b : boxes) {
        g.AppendItem(b.column, b.row, b.length, b.across);
        ClueItem& item = g.Items[size_t(g.NoClues - 1)];
        item.Clue = b.clue;
        item.Answer = b.answer;
    }
    doc.Page().Title = title;
    g.Recompute();
}

// A small crossword: CAT across and CUP down from the top-left corner, TOP down from column 2 and
// PAP across on row 2, in a 5 by 4 grid whose bottom-right square is cut out of the outline.
inline void MakePets(CXWordDoc& doc) {
    MakeCrossword(doc, 5, 4,
                  {{0, 0, 3, true, "Feline pet", "CAT"},
                   {0, 0, 3, false, "Drinking vessel", "CUP"},
                   {2, 0, 3, false, "Spinning \"toy\"", "TOP"},
                   {0, 2, 3, true, "Baby food & such", "PAP"}},
                  "Small Pets");
    doc.Grid().Shape[4][3] = 0;
}
