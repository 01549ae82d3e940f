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
    // The menus of a document embedded in a container: in a window of its own (5, 156) and active in
    // place (4, 157); 0 for a type that is not served to containers.
    int embeddedMenuId = 0;
    int inPlaceMenuId = 0;
    // "window title\nbase name\nnew-list name\nfilter\nextension\ntype id\ntype name"
    QString docStrings;
    std::function<PrintableDocument*()> createDocument;
    std::function<CView*(PrintableDocument* document, QWidget* parent)> createView;
    // Files of other programs that open as a new, untitled document of this type, to be saved in the
    // type's own format: their filter in the Open dialog, their extensions (".ipuz") and the reader,
    // which fills a new document and shows its own messages, false when the file could not be read.
    QString importFilter;
    QStringList importExtensions;
    std::function<bool(PrintableDocument& document, const QString& path)> importDocument;

    // Whether a file with this extension (".ipuz", case ignored) is one the type imports.
    bool Imports(const QString& extension) const {
        return importDocument && importExtensions.contains(extension, Qt::CaseInsensitive);
    }

    QString Field(int index) const { return docStrings.split(QLatin1Char('\n')).value(index); }
    QString WindowTitle() const { return Field(0); } // "Word Search"
    QString BaseName() const { return Field(1); }    // "Search"
    QString NewName() const { return Field(2); }     // "Word Search"
    QString Filter() const { return Field(3); }      // "Word Search Puzzles (*.pzl)"
    QString Extension() const { return Field(4); }   // ".pzl"
    QString TypeId() const { return Field(5); }      // "BramblyWordSearch"
    QString TypeName() const { return Field(6); }    // "Brambly Word Search Puzzle"
};
