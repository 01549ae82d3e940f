#include "print/PrintControl.h"

#include "core/GeneratorHost.h"
#include "print/PrinterOutput.h"
#include "print/TextMeasurer.h"

#include <QStringList>

#include <algorithm>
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

namespace {

bool Blank(QChar c) {
    return c == QLatin1Char(' ');
}

} // namespace

int PrintControl::LongestFittingHead(const QString& text, int from, int to, double room) const {
    // Doubling, then halving: a few measures of heads no longer than twice what fits, so a word of
    // any length costs about as much as the lines it fills.
    int fits = 0;
    int step = 1;
    while (from + fits < to) {
        const int n = std::min(fits + step, to - from);
        if (MeasureText(text.mid(from, n)).width() > room)
            break;
        fits = n;
        step *= 2;
    }
    for (step /= 2; step > 0; step /= 2) {
        const int n = fits + step;
        if (from + n <= to && MeasureText(text.mid(from, n)).width() <= room)
            fits = n;
    }
    return fits;
}

void PrintControl::DrawText(const QString& text) {
    if (!inDocument_)
        StartDoc();
    if (!text.isEmpty() && x_ < LeftLimit)
        x_ = LeftLimit;
    const double startX = x_;
    const double width = MeasureText(text).width();
    const double room = RightLimit - startX;
    if (startX + width <= RightLimit || room <= 0 || text.isEmpty()) {
        DrawOneLine(text, width);
        return;
    }
    // Too long for the page: carry the rest on below, starting where this text started. Each line
    // takes whole words while they fit (every word and every run of blanks measured about once, the
    // line once more as a whole), so that a text of any length is wrapped in time in step with it.
    const double step = std::floor(MeasureText(QStringLiteral("M")).height() * 6 / 5);
    const int size = int(text.size());
    int at = 0;
    bool first = true;
    while (at < size) {
        if (!first) {
            x_ = startX;
            y_ += step;
        }
        first = false;
        // The first word (with any blanks before it): as much of it as fits, at least one
        // character; a word longer than the room is measured only as far as the lines it fills.
        const auto pieceEnd = [&](int from) {
            while (from < size && Blank(text[from]))
                ++from;
            while (from < size && !Blank(text[from]))
                ++from;
            return from;
        };
        const int firstEnd = pieceEnd(at);
        int end = at + std::max(1, LongestFittingHead(text, at, firstEnd, room));
        double lineWidth = 0;
        if (end == firstEnd) {
            // Then whole words while their sum fits.
            double sum = MeasureText(text.mid(at, end - at)).width();
            int words = 1;
            while (end < size) {
                const int next = pieceEnd(end);
                const double piece = MeasureText(text.mid(end, next - end)).width();
                if (sum + piece > room)
                    break;
                sum += piece;
                end = next;
                ++words;
            }
            // Measured whole, a line may come out a little wider than its pieces (kerning): it
            // gives up its last words until it fits.
            lineWidth = MeasureText(text.mid(at, end - at)).width();
            while (words > 1 && lineWidth > room) {
                while (end > at && !Blank(text[end - 1]))
                    --end;
                while (end > at && Blank(text[end - 1]))
                    --end;
                --words;
                lineWidth = MeasureText(text.mid(at, end - at)).width();
            }
        } else {
            lineWidth = MeasureText(text.mid(at, end - at)).width();
        }
        DrawOneLine(text.mid(at, end - at), lineWidth);
        at = end;
        while (at < size && Blank(text[at]))
            ++at;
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
