#pragma once
// Places controls the way the crossword's dialog templates give them: in dialog units of the dialog
// font, a quarter of its average character width across and an eighth of its height down.
#include <QFont>
#include <QRect>

class QWidget;

class DialogUnits {
public:
    // The dialog font (8-point "MS Sans Serif", or what the system maps it to) on widget.
    static QFont DialogFont();
    explicit DialogUnits(const QFont& font);

    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const { return Rect(0, 0, width, height).size(); }
    // Gives widget the font and the client size of a dialog of width by height units.
    void SetupDialog(QWidget* dialog, int width, int height) const;
    // Places widget at (x, y, width, height) units of the dialog, inside parent's rectangle when the
    // widget sits in a group box placed at parentX, parentY.
    void Place(QWidget* widget, int x, int y, int width, int height, int parentX = 0, int parentY = 0) const;

private:
    int baseX_;
    int baseY_;
};
