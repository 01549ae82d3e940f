#pragma once
// A small page document for driving the framework's windows in tests: it stores one number and its
// lock, draws a plain page, handles the shared page commands plus Redo (word search kind) or Layout
// (crossword kind), and can be told to fail its new-document step.
#include "framework/Archive.h"
#include "framework/CDocTemplate.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "page/CPageDocument.h"
#include "res/DocumentStrings.h"

class FakePageDocument : public CPageDocument {
public:
    // What the next new document's OnNewDocument answers, and what the last one was asked.
    static inline bool nextNewSucceeds = true;
    static inline bool lastRunWizard = false;

    explicit FakePageDocument(Kind kind) : kind_(kind) {
        AddPageCommands();
        auto edit = [this] {
            ++value;
            SetModifiedFlag();
            Refresh();
        };
        AddCommand(kind == Kind::WordSearch ? Cmd::Redo : Cmd::Layout, edit);
    }

    int32_t value = 0;

    Kind DocKind() const override { return kind_; }
    SheetValues GetSheetValues() const override { return SheetValues{page_, 10, 10}; }
    void ApplySheetValues(const SheetValues& values) override {
        page_ = values.page;
        SetModifiedFlag();
        Refresh();
    }
    CPageDrawer& Drawer() override { return drawer_; }
    void LayoutPage(Surface&) override {
        drawer_.PageExtent = PageSize{400, 300};
        drawer_.GridRect = PageRect{40, 60, 240, 260};
    }
    void DrawPage(Surface& s) override {
        LayoutPage(s);
        s.SelectFont(page_.titlefont.Realised(s.DpiY()));
        s.SetTextColour(page_.TitleColour);
        s.SetTransparentBackground();
        s.TextOut(40, 20, QByteArray("Sample page ") + QByteArray::number(value));
        s.SelectPen(page_.GridColour, 1);
        for (int i = 0; i <= 10; ++i) {
            s.MoveTo(40 + i * 20, 60);
            s.LineTo(40 + i * 20, 260);
            s.MoveTo(40, 60 + i * 20);
            s.LineTo(240, 60 + i * 20);
        }
    }
    bool OnNewDocument(bool runWizard) override {
        lastRunWizard = runWizard;
        return nextNewSucceeds;
    }
    void Read(ArchiveReader& ar) override {
        if (ar.ReadBytes(4) != QByteArray("FAKE"))
            throw ArchiveFormatError();
        value = ar.ReadInt32();
        page_.Locked = ar.ReadInt32();
    }
    void Write(ArchiveWriter& ar) const override {
        ar.WriteBytes("FAKE", 4);
        ar.WriteInt32(value);
        ar.WriteInt32(page_.Locked);
    }

private:
    Kind kind_;
    CPageDrawer drawer_;
};

// A view that handles Redo itself, to show that the view comes first in the routing.
class FakeView : public CView {
public:
    FakeView(PrintableDocument* doc, QWidget* parent, bool handlesRedo) : CView(doc, parent) {
        if (handlesRedo)
            AddCommand(Cmd::Redo, [this] { ++redoneHere; });
    }
    int redoneHere = 0;
};

inline CDocTemplate FakeTemplate(CPageDocument::Kind kind, bool viewHandlesRedo = false) {
    CDocTemplate t;
    t.resourceId = kind == CPageDocument::Kind::WordSearch ? 129 : 130;
    t.docStrings = DocumentStrings(t.resourceId);
    t.createDocument = [kind] { return new FakePageDocument(kind); };
    t.createView = [viewHandlesRedo](PrintableDocument* doc, QWidget* parent) -> CView* {
        return new FakeView(doc, parent, viewHandlesRedo);
    };
    return t;
}
