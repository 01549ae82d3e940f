/*
 * Default batch drawing that turns each list entry into single calls; an empty list makes no call.
 */
#include "page/Surface.h"

Surface::~Surface() = default;

void Surface::DrawLines(const std::vector<PageLine>& lines) {
    for (const PageLine& line : lines) {
        MoveTo(line.x0, line.y0);
        LineTo(line.x1, line.y1);
    }
}

void Surface::TextOuts(const std::vector<PageText>& texts) {
    for (const PageText& t : texts)
        TextOut(t.x, t.y, t.text);
}
