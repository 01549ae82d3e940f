#pragma once
// The pages that the print control has made, numbered from 1 in the order made, each a list of
// drawing operations in twips on the notional page.
#include "print/PrintOp.h"

#include <QList>
#include <QString>
#include <QStringList>

class PrintDocument {
public:
    using Page = QList<PrintOp>;

    // The notional page: 11500 twips wide, as the layout assumes, and tall enough for a page end
    // at 13001 plus the last line; it stands for the printable area of the paper.
    static constexpr int PageWidth = 11500;
    static constexpr int PageHeight = 15000;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    bool IsEmpty() const; // no page holds an operation
    // Page n, 1 to PageCount(); an empty page for any other n.
    const Page& PageAt(int n) const;

    // The title the pages are printed under (the print job's name, a PDF's title); empty: none.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // No pages and no title.
    void Clear() {
        pages_.clear();
        title_.clear();
    }
    void AddPage() { pages_.append(Page()); }
    // Adds to the last page (starting page 1 when there is none).
    void Add(const PrintOp& op);

    // Every operation of page n as text, one a line.
    QStringList PageText(int n) const;

private:
    QList<Page> pages_;
    QString title_;
};
