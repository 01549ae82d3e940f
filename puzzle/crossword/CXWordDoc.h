#pragma once
// The crossword document: its grid of answer boxes, its page settings and its page drawer, the
// crossword commands, and the ".xwd" record inside the compound file's "Contents" stream.
#include "crossword/CXWordDrawer.h"
#include "crossword/CXWordGrid.h"
#include "page/CPageDocument.h"

class CXWordDoc : public CPageDocument {
    Q_OBJECT
public:
    explicit CXWordDoc(QObject* parent = nullptr);

    Kind DocKind() const override { return Kind::Crossword; }
    SheetValues GetSheetValues() const override;
    void ApplySheetValues(const SheetValues& values) override;

    CPageDrawer& Drawer() override { return drawer_; }
    CXWordDrawer& XWordDrawer() { return drawer_; }
    const CXWordDrawer& XWordDrawer() const { return drawer_; }
    void LayoutPage(Surface& surface) override;
    void DrawPage(Surface& surface) override;

    // Reset; the wizard when runWizard is set and a sheet is installed (Cancel fails); recompute.
    bool OnNewDocument(bool runWizard) override;
    // Crossword defaults of the page settings and an empty 10 by 10 grid.
    void ResetDocument();

    void Read(ArchiveReader& ar) override;
    void Write(ArchiveWriter& ar) const override;
    // Beyond the file: the outline outside the grid's size, which a larger grid shows again.
    void WriteState(ArchiveWriter& ar) const override;
    void ReadState(ArchiveReader& ar) override;

    CXWordGrid& Grid() { return grid_; }
    const CXWordGrid& Grid() const { return grid_; }

    // After an edit: the modified flag (when setModified), then every view but sender, then the
    // embedded copies.
    void NotifyChanged(bool setModified, QObject* sender = nullptr);

private:
    void OnClueList();
    void OnLayout();
    void OnFillBackground();

    CXWordGrid grid_;
    CXWordDrawer drawer_;
};
