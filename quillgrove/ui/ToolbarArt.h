#pragma once
// The pictures of the toolbar buttons, drawn in code so that the program never depends on image
// files: each command has an up picture (a raised button) and a pressed one (sunken, the symbol
// moved down and right by one dot).
#include "ui/Command.h"

#include <QPixmap>
#include <QSize>

class QPainter;

class ToolbarArt {
public:
    // A picture of 'size' logical pixels at the given device pixel ratio.
    static QPixmap Picture(Command command, bool pressed, QSize size, qreal devicePixelRatio = 1.0);

private:
    // Draws the symbol of a command in a 32 by 32 box.
    static void DrawSymbol(QPainter& p, Command command);
};
