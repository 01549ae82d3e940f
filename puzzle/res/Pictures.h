#pragma once
// The editor's pictures, painted in code so that they stay crisp: toolbar buttons (16 by 15),
// the splash bitmap (102), the tip of the day light bulb (103), the icons (128 program, 129 word
// search document, 130 crossword document, drawn from the SVG files of res/icons) and the design
// cursor (155).
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace Pictures {
// Registers the editor's resource files (icons, help pages); safe to call often.
void InitResources();
// The picture of a toolbar button for command id; a null pixmap for a command without one.
QPixmap ToolbarButton(int id);
QPixmap Bitmap(int resourceId); // 102 splash, 103 light bulb; null for any other id
QIcon Icon(int resourceId);     // 128, 129, 130
// Cursor 155: an arrow with a small paint brush beside it, hot spot (5, 5).
QCursor DesignCursor();
} // namespace Pictures
