#pragma once
// The main window's background: it draws the raised frame around each of the 15 toolbar cells.
#include <QWidget>

class MainWindowBackground : public QWidget {
    Q_OBJECT
public:
    explicit MainWindowBackground(QWidget* parent = nullptr);

    // Whether the frames are drawn (from the window's opening on).
    void SetFramesShown(bool shown);
    bool FramesShown() const { return framesShown_; }

    struct FrameLine {
        int x1, y1, x2, y2; // twips
        bool light;         // RGB(255, 251, 240), else grey RGB(128, 128, 128)
    };
    // The 60 lines of the frames, four per cell.
    static std::vector<FrameLine> FrameLines();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool framesShown_ = false;
};
