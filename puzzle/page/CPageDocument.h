#pragma once
// What the two editor documents have in common: the page settings, the page drawer, the page the
// properties sheet opens at, the values the sheet edits, and the commands that work alike in both
// (the Show toggles, Lock Layout and the properties commands). The framework's views and print job
// reach the page through the printable document's calls, which paint with the drawer on a surface.
#include "framework/PrintableDocument.h"
#include "page/CPageDrawer.h"
#include "page/PageSettings.h"

class CPageDocument : public PrintableDocument {
    Q_OBJECT
public:
    enum class Kind { WordSearch, Crossword };

    // The values the properties sheet and wizard edit on a copy.
    struct SheetValues {
        PageSettings page;
        int width = 10;
        int height = 10;
        int32_t DownWords = 1; // word search only
        int32_t DiagWords = 1;
        int32_t ReverseWords = 1;
    };

    explicit CPageDocument(QObject* parent = nullptr);

    virtual Kind DocKind() const = 0;
    virtual SheetValues GetSheetValues() const = 0;
    // Writes accepted sheet values back, then places the words again (word search) or derives the
    // number font and recomputes (crossword); marks the document modified and refreshes.
    virtual void ApplySheetValues(const SheetValues& values) = 0;

    virtual CPageDrawer& Drawer() = 0;
    virtual void LayoutPage(Surface& surface) = 0;
    virtual void DrawPage(Surface& surface) = 0;

    // The printable document's calls: a painter surface, and the page's layout and paint on a
    // canvas that is one of the page surfaces (anything else is left alone).
    std::unique_ptr<Canvas> CanvasOn(QPainter& painter, QPaintDevice* reference, int dpiY) const override;
    void LayoutPageOn(Canvas& canvas) override;
    void DrawPageOn(Canvas& canvas) override;
    QSize PageExtent() override;
    bool CentredWhenPrinted() const override { return page_.Centre != 0; }
    SheetLayout::Page PageForSheets() override;
    void LimitTextsTo(int top, int bottom) override;

    PageSettings& Page() { return page_; }
    const PageSettings& Page() const { return page_; }

    // Repaints every view (except sender) and updates embedded copies.
    void Refresh(QObject* sender = nullptr);

    // Page of the properties sheet shown first by the next Properties command; not stored.
    int PropertiesPage = 0;

protected:
    // Registers the commands both documents share.
    void AddPageCommands();
    // Lock test, toggle, refresh; the Show commands leave the modified flag alone.
    void ToggleShowFlag(int32_t PageSettings::*flag);
    void OpenProperties(int startPage);

    PageSettings page_;
};
