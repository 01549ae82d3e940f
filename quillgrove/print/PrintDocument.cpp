/*
 * Stores operations page by page; callers count pages from 1, the list from 0.
 */
#include "print/PrintDocument.h"

bool PrintDocument::IsEmpty() const {
    for (const Page& page : pages_) {
        if (!page.isEmpty())
            return false;
    }
    return true;
}

const PrintDocument::Page& PrintDocument::PageAt(int n) const {
    // Static, so the reference returned for a page number out of range stays valid.
    static const Page none;
    return n >= 1 && n <= PageCount() ? pages_[n - 1] : none;
}

void PrintDocument::Add(const PrintOp& op) {
    if (pages_.isEmpty())
        AddPage();
    pages_.last().append(op);
}

QStringList PrintDocument::PageText(int n) const {
    QStringList out;
    for (const PrintOp& op : PageAt(n))
        out << op.ToText();
    return out;
}
