#pragma once
// Measures like a metafile recorder on a reference device and keeps nothing but the box of what was
// drawn. A page is laid out within its extent, but some of it may reach beyond: a title wider than
// the grid, a word wider than the list's column. A picture of the whole page covers both.
#include "page/MetafileSurface.h"

class BoundsSurface final : public MetafileSurface {
public:
    explicit BoundsSurface(const Reference& reference) : MetafileSurface(reference, 0) {}

protected:
    void RecordMapMode(int) override {}
    void RecordWindowOrg(int32_t, int32_t) override {}
    void RecordWindowExt(int32_t, int32_t) override {}
    void RecordViewportExt(int32_t, int32_t) override {}
    void RecordCreateFont(int, const FontRecord&) override {}
    void RecordCreatePen(int, const LogPen&) override {}
    void RecordCreateBrush(int, const LogBrush&) override {}
    void RecordSelect(int) override {}
    void RecordDelete(int) override {}
    void RecordTextColour(ColourRef) override {}
    void RecordBkMode(int) override {}
    void RecordText(int32_t, int32_t, const QByteArray&, const std::vector<int32_t>&,
                    const PageRect&) override {}
    void RecordMoveTo(int32_t, int32_t) override {}
    void RecordLineTo(int32_t, int32_t) override {}
    void RecordRectangle(const PageRect&) override {}
    QByteArray FinishRecording() override { return {}; }
};
