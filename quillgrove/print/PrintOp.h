#pragma once
// One drawing operation kept on a page of the print control, in twips: a piece of text with its
// top-left corner at (x, y) in a font, or a straight line in a line width.
#include "print/PrintFont.h"

#include <QString>

struct PrintOp {
    enum class Kind { Text, Line };

    Kind kind = Kind::Text;
    double x = 0;
    double y = 0;
    // Text.
    QString text;
    PrintFont font;
    bool transparent = false; // drawn without filling its background
    double width = 0;         // as measured when it was drawn
    double height = 0;
    // Line.
    double x2 = 0;
    double y2 = 0;
    int lineWidth = 1;

    // One line for comparisons, e.g. `text 5750,500 "PETS" Times New Roman 24` or
    // `line 100,200 300,200 w5`. Heading emphasis and a transparent background are added as
    // " heading" and " transparent".
    QString ToText() const;
};
