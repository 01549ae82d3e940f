#pragma once
// Picture1 of the main window: it keeps what was drawn into it (not redrawn from the puzzle) until
// it is cleared, as the generator's picture always has. What is drawn is kept as lines and letters
// in the twips of the picture's design size, so a picture made larger (a maximised window) shows
// the same drawing larger, with its letters in a font grown alike, rather than a blown-up image.
#include "ui/PuzzleDisplay.h"

#include <QFrame>
#include <QImage>

class PuzzlePicture : public QFrame {
    Q_OBJECT
public:
    explicit PuzzlePicture(QWidget* parent = nullptr);

    void Clear();
    void DrawLines(const std::vector<PuzzleDisplay::Line>& lines);
    void DrawLetters(const std::vector<PuzzleDisplay::Letter>& letters);
    // True while nothing has been drawn since the last Clear.
    bool IsBlank() const { return lines_.empty() && letters_.empty(); }
    // What the picture shows inside its frame, at its current size.
    QImage Image() const;
    // How many times its design size the drawing is shown: 1 at the design size, more in a larger
    // picture (by its shorter side).
    double Growth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter) const;

    std::vector<PuzzleDisplay::Line> lines_;
    std::vector<PuzzleDisplay::Letter> letters_;
};
