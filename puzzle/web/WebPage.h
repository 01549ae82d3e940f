#pragma once
// The interactive web page of a puzzle: one HTML5 file holding its script, styles and fonts, that
// asks for nothing from anywhere (its Content-Security-Policy allows no connection and no script but
// its own). The grid and the clues or word list are in the page as plain markup, so that it is a
// printable puzzle with scripting off; the script, with the puzzle as JSON beside it, makes it
// solvable with keyboard, mouse, touch or pen and keeps the progress in the browser's local storage,
// under a key made from the puzzle's content.
//
// Every text of the document is escaped where it goes (markup, attribute, style, JSON), so a title
// or clue is only ever shown as text.
#include "web/WebPuzzle.h"

#include <QByteArray>
#include <QString>

class CPageDocument;

class WebPage {
public:
    // The page. With withAnswers off, or a puzzle that has no answers, the page can be filled in but
    // not checked or revealed, and holds no answer anywhere.
    static QByteArray Html(const WebPuzzle& puzzle, bool withAnswers);
    static QByteArray Html(const CPageDocument& doc, bool withAnswers);

    // Text for HTML markup and attribute values: & < > " ' as references, control characters as
    // spaces.
    static QString Escaped(const QString& text);
    // JSON text safe inside a script element: no "<", ">" or "&" (as \u escapes), nor the two line
    // separators JavaScript once refused.
    static QByteArray ScriptSafe(const QByteArray& json);
    // A colour that reads on all backgrounds (WCAG contrast 4.5:1 at least), as near to colour as
    // darkening (or, on dark backgrounds, lightening) it allows. "#rrggbb" in and out.
    static QString Readable(const QString& colour, const QStringList& backgrounds);
    // WCAG contrast ratio of two "#rrggbb" colours, 1 to 21.
    static double Contrast(const QString& a, const QString& b);
};
