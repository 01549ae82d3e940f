#pragma once
// The preview's page picture: shows one page of the print control's document whole, scaled to the
// picture's size, which the zoom sets to a share of the page size.
#include <QWidget>

class PrintDocument;

class PreviewControl : public QWidget {
    Q_OBJECT
public:
    explicit PreviewControl(QWidget* parent = nullptr);

    void SetDocument(const PrintDocument* document);
    // The page shown, from 1.
    void ShowPage(int page);
    int Page() const { return page_; }
    // Width and height become the page's times zoom (0.33, 0.5, 0.75).
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PrintDocument* document_ = nullptr;
    int page_ = 1;
    double zoom_ = 0.5;
};
