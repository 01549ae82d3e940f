/*
 * Chooses the newline-separated description of a document type by its resource id; an id other
 * than 129 or 130 gives an empty string.
 */
#include "res/DocumentStrings.h"

QString DocumentStrings(int resourceId) {
    switch (resourceId) {
    case 129:
        return QStringLiteral("Word Search\nSearch\nWord Search\nWord Search Puzzles (*.pzl)\n.pzl\n"
                              "BramblyWordSearch\nBrambly Word Search Puzzle");
    case 130:
        return QStringLiteral("CrossWord\nXWord\nCrossword\nCrosswords (*.xwd)\n.xwd\nBramblyCrossword\n"
                              "Brambly Crossword");
    default:
        return {};
    }
}
