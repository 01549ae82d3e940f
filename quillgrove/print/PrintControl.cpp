/*
 * Records text and lines as operations in a PrintDocument, stamping them with the font, emphasis,
 * line width and position in force at the time. StartDoc resets that state and opens page 1;
 * drawing or NewPage outside a document starts one by itself. EndDoc hands the pages to the
 * printer output unless preview is on, and either way they stay until the next StartDoc, so
 * PrintDocumentNow can send them later.
 */
#include "print/PrintControl.h"

#include "core/GeneratorHost.h"
#include "print/PrinterOutput.h"
#include "print/TextMeasurer.h"

#include <QStringList>

#include <cmath>

PrintControl::PrintControl(GeneratorHost& host, const TextMeasurer* measurer, PrinterOutput* output)
    : host_(host), measurer_(measurer), output_(output) {}

void PrintControl::StartDoc() {
    document_.Clear();
    document_.AddPage();
    font_ = PrintFont();
    transparent_ = false;
    lineWidth_ = 1;
    x_ = 0;
    y_ = 0;
    inDocument_ = true;
}

// StartDoc already makes page 1, so adding another here would leave a blank sheet in front. Font
// and emphasis carry over to an added page.
void PrintControl::NewPage() {
    if (!inDocument_)
        StartDoc();
    else
        document_.AddPage();
    x_ = 0;
    y_ = 0;
}

// True also when there was nothing to end or to send; a second call finds no open document and
// prints nothing again.
bool PrintControl::EndDoc() {
    if (!inDocument_)
        return true;
    inDocument_ = false;
    if (preview_)
        return true;
    // A run that drew nothing (no copies) wastes no paper.
    if (document_.IsEmpty())
        return true;
    return SendToPrinter();
}

bool PrintControl::PrintDocumentNow() {
    if (document_.IsEmpty())
        return true;
    return SendToPrinter();
}

bool PrintControl::SendToPrinter() {
    PrinterOutput& output = output_ != nullptr ? *output_ : PrinterOutput::Current();
    const QString error = output.Print(document_);
    if (error.isEmpty())
        return true;
    host_.Beep();
    host_.MessageBox(error, QString::fromLatin1(FailureTitle), HostIcon::Exclamation);
    return false;
}

void PrintControl::SetFont(const QString& name, double points) {
    font_.name = name;
    font_.points = points;
}

QSizeF PrintControl::MeasureText(const QString& text) const {
    const TextMeasurer& m = measurer_ != nullptr ? *measurer_ : TextMeasurer::Current();
    return m.Measure(font_, text);
}

void PrintControl::DrawOneLine(const QString& text, double width) {
    // x moves on first, so the operation's x is taken back by the width: from 300 with width 120,
    // the text is kept at 300 and x ends at 420.
    x_ += width;
    if (text.isEmpty())
        return; // nothing to see, nothing to keep
    PrintOp op;
    op.kind = PrintOp::Kind::Text;
    op.x = x_ - width;
    op.y = y_;
    op.text = text;
    op.font = font_;
    op.transparent = transparent_;
    op.width = width;
    op.height = MeasureText(text).height();
    document_.Add(op);
}

void PrintControl::DrawText(const QString& text) {
    if (!inDocument_)
        StartDoc();
    if (!text.isEmpty() && x_ < LeftLimit)
        x_ = LeftLimit;
    const double startX = x_;
    const double width = MeasureText(text).width();
    const double room = RightLimit - startX;
    // A start at or past the right limit has no room on lower lines either, since they begin at
    // the same x, so the text is drawn in one piece.
    if (startX + width <= RightLimit || room <= 0 || text.isEmpty()) {
        DrawOneLine(text, width);
        return;
    }
    // Too long for the page: carry the rest on below, starting where this text started.
    const double step = std::floor(MeasureText(QStringLiteral("M")).height() * 6 / 5);
    QString rest = text;
    bool first = true;
    while (!rest.isEmpty()) {
        if (!first) {
            x_ = startX;
            y_ += step;
        }
        first = false;
        if (MeasureText(rest).width() <= room) {
            DrawOneLine(rest, MeasureText(rest).width());
            break;
        }
        // The longest head that fits, cut after a blank where there is one.
        int fit = 1;
        // Starting from 1 takes at least one character a line, so the loop ends even when a single
        // character is wider than the room.
        for (int n = 1; n <= rest.size(); ++n) {
            if (MeasureText(rest.left(n)).width() > room)
                break;
            fit = n;
        }
        int cut = fit;
        // One character beyond the fit is looked at, so a blank right after the head counts: in
        // "ab cd ef" with 5 fitting the head is "ab cd", with 4 it is "ab". A blank at 0 is passed
        // over, as it would leave the head empty.
        const int blank = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
        if (blank > 0)
            cut = blank;
        const QString head = rest.left(cut);
        DrawOneLine(head, MeasureText(head).width());
        rest = rest.mid(cut);
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
}

void PrintControl::DrawLine(double x1, double y1, double x2, double y2) {
    if (!inDocument_)
        StartDoc();
    PrintOp op;
    op.kind = PrintOp::Kind::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.lineWidth = lineWidth_;
    document_.Add(op);
}
