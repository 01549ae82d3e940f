#pragma once
// A document type: its resource id (menu, icon), the seven document strings and how to make its
// document and its view. The application registers one per type, word search first.
#include <QString>
#include <QStringList>
#include <functional>

class PrintableDocument;
class CView;
class QWidget;

struct CDocTemplate {
    int resourceId = 0; // 129 word search, 130 crossword
    // "window title\nbase name\nnew-list name\nfilter\nextension\ntype id\ntype name"
    QString docStrings;
    std::function<PrintableDocument*()> createDocument;
    std::function<CView*(PrintableDocument* document, QWidget* parent)> createView;

    QString Field(int index) const { return docStrings.split(QLatin1Char('\n')).value(index); }
    QString WindowTitle() const { return Field(0); }  // "Word Search"
    QString BaseName() const { return Field(1); }     // "Search"
    QString NewName() const { return Field(2); }      // "Word Search"
    QString Filter() const { return Field(3); }       // "Word Search Puzzles (*.pzl)"
    QString Extension() const { return Field(4); }    // ".pzl"
    QString TypeId() const { return Field(5); }       // "BramblyWordSearch"
    QString TypeName() const { return Field(6); }     // "Brambly Word Search Puzzle"
};
