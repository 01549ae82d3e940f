#pragma once
// The font of the print control: a name, a size in points (whole or fractional) and the heading
// emphasis, which the layout switches on only around the words "Across" and "Down".
#include <QString>

struct PrintFont {
    QString name = QStringLiteral("Times New Roman");
    double points = 12;
    bool heading = false;

    // The size in twips (20 to the point): the pixel size of the font on a page laid out in twips.
    int Twips() const;

    bool operator==(const PrintFont&) const = default;
};
