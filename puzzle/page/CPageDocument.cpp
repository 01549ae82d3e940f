/*
 * Connects the framework's printing and viewing calls to the page drawer and registers the
 * commands both editors share. Layout and painting arrive on a generic canvas and are handed to
 * the derived document's LayoutPage and DrawPage; extent, cuts and text limits go straight to and
 * from the drawer. Command handlers change the page settings directly or open the properties
 * sheet.
 */
#include "page/CPageDocument.h"

#include "framework/CommandIds.h"
#include "page/PainterSurface.h"
#include "page/RunProperties.h"

#include <algorithm>

CPageDocument::CPageDocument(QObject* parent) : PrintableDocument(parent) {}

std::unique_ptr<Canvas> CPageDocument::CanvasOn(QPainter& painter, QPaintDevice* reference, int dpiY) const {
    return std::make_unique<PainterSurface>(painter, reference, dpiY);
}

void CPageDocument::LayoutPageOn(Canvas& canvas) {
    if (auto* surface = dynamic_cast<Surface*>(&canvas))
        LayoutPage(*surface);
}

void CPageDocument::DrawPageOn(Canvas& canvas) {
    if (auto* surface = dynamic_cast<Surface*>(&canvas))
        DrawPage(*surface);
}

// Reads what the drawer currently holds and lays nothing out itself.
QSize CPageDocument::PageExtent() {
    const PageSize extent = Drawer().PageExtent;
    return QSize(extent.cx, extent.cy);
}

// The title may reach past the page, so the wider of the two must fit the sheet: an extent of 500
// with a title ending at 620 gives 620. Centring keeps its default of false here;
// CentredWhenPrinted reports it separately.
SheetLayout::Page CPageDocument::PageForSheets() {
    const CPageDrawer& drawer = Drawer();
    SheetLayout::Page page;
    page.extent = PageExtent();
    page.width = std::max(drawer.PageExtent.cx, drawer.TitleRect.right);
    page.cuts = drawer.PageCuts;
    return page;
}

void CPageDocument::LimitTextsTo(int top, int bottom) {
    Drawer().TextRows = {top, bottom};
}

void CPageDocument::Refresh(QObject* sender) {
    UpdateAllViews(sender);
    UpdateAllItems();
}

// A failed lock test leaves both the flag and the views as they were.
void CPageDocument::ToggleShowFlag(int32_t PageSettings::*flag) {
    if (!page_.PassLockTest())
        return;
    page_.*flag = Toggled(page_.*flag);
    Refresh();
}

void CPageDocument::OpenProperties(int startPage) {
    PropertiesPage = startPage;
    RunProperties(*this, false, PropertiesPage);
}

void CPageDocument::AddPageCommands() {
    // The inner lambda copies the member pointer because it outlives this call, and it reads the
    // setting each time it runs, so the check mark follows the current value.
    auto checked = [this](int32_t PageSettings::*flag) {
        return [this, flag](CommandState& s) { s.checked = page_.*flag != 0; };
    };
    AddCommand(Cmd::ShowAnswers, [this] { ToggleShowFlag(&PageSettings::ShowAnswers); },
               checked(&PageSettings::ShowAnswers));
    AddCommand(Cmd::ShowClues, [this] { ToggleShowFlag(&PageSettings::ShowClues); },
               checked(&PageSettings::ShowClues));
    AddCommand(Cmd::ShowGrid, [this] { ToggleShowFlag(&PageSettings::ShowGrid); },
               checked(&PageSettings::ShowGrid));
    // Lock Layout repaints nothing and leaves the modified flag alone.
    AddCommand(Cmd::LockLayout, [this] { page_.Locked = Toggled(page_.Locked); },
               checked(&PageSettings::Locked));
    // Without a properties sheet (headless use) the properties commands are disabled.
    auto sheetAvailable = [](CommandState& s) { s.enabled = HasPropertiesRunner(); };
    // Reads the remembered page when the command runs, not when it is registered. The three
    // commands after it pass fixed positions, so the sheet's pages must stay in the order layout,
    // size, fonts.
    AddCommand(Cmd::Properties, [this] { OpenProperties(PropertiesPage); }, sheetAvailable);
    AddCommand(Cmd::PageLayoutProps, [this] { OpenProperties(0); }, sheetAvailable);
    AddCommand(Cmd::SizeProps, [this] { OpenProperties(1); }, sheetAvailable);
    AddCommand(Cmd::FontProps, [this] { OpenProperties(2); }, sheetAvailable);
}
