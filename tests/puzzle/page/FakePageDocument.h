#pragma once
// A minimal page document for driving the properties sheet: it hands out and takes back the sheet
// values, counts how often they were applied and registers the shared page commands.
#include "page/CPageDocument.h"

class FakePageDocument : public CPageDocument {
public:
    explicit FakePageDocument(Kind kind) : kind_(kind) {
        if (kind_ == Kind::WordSearch)
            page_.ResetWordSearch();
        else
            page_.ResetCrossword();
        AddPageCommands();
    }

    Kind DocKind() const override { return kind_; }
    SheetValues GetSheetValues() const override {
        SheetValues v;
        v.page = page_;
        v.width = width;
        v.height = height;
        v.DownWords = DownWords;
        v.DiagWords = DiagWords;
        v.ReverseWords = ReverseWords;
        return v;
    }
    void ApplySheetValues(const SheetValues& v) override {
        ++applied;
        page_ = v.page;
        width = v.width;
        height = v.height;
        DownWords = v.DownWords;
        DiagWords = v.DiagWords;
        ReverseWords = v.ReverseWords;
        if (kind_ == Kind::Crossword)
            page_.DeriveNumFont();
        SetModifiedFlag();
        Refresh();
    }
    CPageDrawer& Drawer() override { return drawer_; }
    void LayoutPage(Surface&) override {}
    void DrawPage(Surface&) override {}
    bool OnNewDocument(bool) override { return true; }
    void Read(ArchiveReader&) override {}
    void Write(ArchiveWriter&) const override {}

    int width = 10;
    int height = 10;
    int32_t DownWords = 1;
    int32_t DiagWords = 1;
    int32_t ReverseWords = 1;
    int applied = 0;

private:
    Kind kind_;
    CPageDrawer drawer_;
};
