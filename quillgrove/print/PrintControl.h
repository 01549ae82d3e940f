#pragma once
// The generator's print surface: the layout draws on it in twips on a notional page 11500 twips
// wide, through a handful of operations (output choice, document and pages, font and emphasis,
// current position, text, measuring, lines). The pages are kept; at the end of a document they go
// to the printer, or stay for the preview window to show.
#include "print/PrintDocument.h"
#include "print/PrintFont.h"

#include <QSizeF>
#include <QString>

class GeneratorHost;
class PrinterOutput;
class TextMeasurer;

class PrintControl {
public:
    static constexpr const char* FailureTitle = "Print";
    // Text is kept between these x: it starts no further left than LeftLimit, and what would run
    // past RightLimit is carried on to the next line (see DrawText).
    static constexpr int LeftLimit = 200;
    static constexpr int RightLimit = PrintDocument::PageWidth - 200;

    // host reports a failed print job; measurer and output default to the ones installed.
    explicit PrintControl(GeneratorHost& host, const TextMeasurer* measurer = nullptr,
                          PrinterOutput* output = nullptr);

    // Output choice: on keeps the pages for display, off sends them to the printer at EndDoc.
    void SetPreview(bool on) { preview_ = on; }
    bool Preview() const { return preview_; }

    // A fresh document with page 1 and no title; the font, emphasis and line width go back to
    // their defaults.
    void StartDoc();
    // The document's title, for the print job and a PDF's metadata.
    void SetTitle(const QString& title) { document_.SetTitle(title); }
    void NewPage();
    // Ends the document; without preview a document with anything on it goes to the printer.
    // False when the printer did not take it (the host has shown why).
    bool EndDoc();
    bool InDocument() const { return inDocument_; }

    void SetFont(const QString& name, double points);
    void SetFontName(const QString& name) { font_.name = name; }
    void SetFontSize(double points) { font_.points = points; }
    const PrintFont& Font() const { return font_; }
    void SetHeadingEmphasis(bool on) { font_.heading = on; }
    // The box numbers' emphasis: text drawn afterwards leaves what lies under it showing.
    void SetNumberEmphasis(bool on) { transparent_ = on; }
    bool NumberEmphasis() const { return transparent_; }

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }
    void SetPosition(double x, double y) {
        x_ = x;
        y_ = y;
    }

    // Draws text with its top-left corner at the current position and moves x past it; y stays.
    // Text that would start left of LeftLimit (a title wider than the page) starts there instead.
    // Text that would run past RightLimit is carried on, at the x where it started, on lines below
    // (broken at blanks, or inside a word longer than the room); y then ends on the last of them.
    void DrawText(const QString& text);
    void DrawNumber(int number) { DrawText(QString::number(number)); }
    // Width and height in twips in the current font.
    QSizeF MeasureText(const QString& text) const;

    void SetLineWidth(int width) { lineWidth_ = width; }
    int LineWidth() const { return lineWidth_; }
    void DrawLine(double x1, double y1, double x2, double y2);

    const PrintDocument& Document() const { return document_; }
    // Sends the kept document to the printer as it is (the preview's Print). False on failure.
    bool PrintDocumentNow();

private:
    void DrawOneLine(const QString& text, double width);
    // How many characters of text from `from` (at most to - from) are no wider than room.
    int LongestFittingHead(const QString& text, int from, int to, double room) const;
    bool SendToPrinter();

    GeneratorHost& host_;
    const TextMeasurer* measurer_;
    PrinterOutput* output_;
    PrintDocument document_;
    PrintFont font_;
    bool preview_ = false;
    bool inDocument_ = false;
    bool transparent_ = false;
    int lineWidth_ = 1;
    double x_ = 0;
    double y_ = 0;
};
