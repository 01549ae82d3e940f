#pragma once
// The start-up window: the program's name and its two logos. Opening it sets the defaults, reads
// the settings and plays the applause; closing it, however that happens, opens the main window,
// and that is possible only once the applause has finished.
#include <QDialog>
#include <QImage>

class GeneratorState;
class QLabel;
class QPushButton;

class StartupWindow : public QDialog {
    Q_OBJECT
public:
    explicit StartupWindow(GeneratorState& state, QWidget* parent = nullptr);

    // The start-up steps: centre and show, defaults, logos, settings, applause, layout values.
    // Meanwhile Ok is greyed and a close is kept for the end.
    void Start();
    // True while the start-up steps run.
    bool Starting() const { return starting_; }

    QPushButton* OkButton() const { return ok_; }
    const QImage& Picture1() const { return picture1_; }
    const QImage& Picture2() const { return picture2_; }

    // Combines a picture file into 'target' from its top-left corner: a bitwise AND of the pixels
    // (useXor false) or an exclusive OR. A missing or unreadable file changes nothing.
    static void Combine(QImage& target, const QString& fileName, bool useXor);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void DrawLogos();

    GeneratorState& state_;
    QLabel* logo1_ = nullptr;
    QLabel* logo2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QImage picture1_;
    QImage picture2_;
    bool closedOnce_ = false;
    bool starting_ = false;
    bool closeAsked_ = false;
};
