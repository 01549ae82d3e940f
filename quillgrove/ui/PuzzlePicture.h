#pragma once
// Picture1 of the main window: it keeps what was drawn into it (a picture of its own, not redrawn
// from the puzzle) until it is cleared, as the generator's picture always has.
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
    bool IsBlank() const { return blank_; }
    // What the picture shows, at its own resolution.
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void EnsureImage();
    QImage image_;
    bool blank_ = true;
};
