#pragma once
// What both screenshot programs share: every message a window tries to show is noted (and fails
// the picture), and a window is saved as a PNG once it has laid itself out and painted.
#include <QString>
#include <QStringList>

class QWidget;

namespace WindowShot {
// Notes a message or question that a window tried to show, on standard error too.
void Note(const QString& what);
const QStringList& Noted();
// Lets the windows settle, then writes window (without the desktop's frame) to out. False when
// the picture could not be written or something was noted on the way.
bool Save(QWidget& window, const QString& out);
} // namespace WindowShot
