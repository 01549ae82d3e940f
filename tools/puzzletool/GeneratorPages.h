#pragma once
// The generator's printed pages for the tool: a built puzzle laid out by quillgrove's own print
// layout (as its print preview makes them), with or without the solution, and those pages as
// sheets of paper (placed as quillgrove prints them) or as pictures for the editor's export module.
#include "page/PageExport.h"
#include "print/PrintDocument.h"

class GeneratorState;

namespace GeneratorPages {
// The pages of the built puzzle in state.
PrintDocument Layout(GeneratorState& state, bool withSolution);
// Each page on a sheet of paper.
std::vector<PageExport::Sheet> Sheets(const PrintDocument& pages);
// Puzzle and solution pages as a document's sheets.
PageExport::SheetSet SheetSet(GeneratorState& state);
// Page n (from 1) as a picture of the whole notional page at dpi.
PageExport::Picture Picture(const PrintDocument& pages, int n, int dpi);
} // namespace GeneratorPages
