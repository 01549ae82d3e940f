/*
 * Maps a document type's resource id to one newline-separated string of seven fields, whose order
 * callers depend on; any other id gives a null QString, which also counts as empty.
 */
#include "res/DocumentStrings.h"

#include "res/ResourceIds.h"

QString DocumentStrings(int resourceId) {
    switch (resourceId) {
    case Id(ResourceId::WordSearch):
        return QStringLiteral("Word Search\nSearch\nWord Search\nWord Search Puzzles (*.pzl)\n.pzl\n"
                              "BramblyWordSearch\nBrambly Word Search Puzzle");
    case Id(ResourceId::Crossword):
        return QStringLiteral("CrossWord\nXWord\nCrossword\nCrosswords (*.xwd)\n.xwd\nBramblyCrossword\n"
                              "Brambly Crossword");
    default:
        return {};
    }
}
