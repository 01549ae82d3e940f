#pragma once
// The editor's side of the exchange files. File > Export has one command per format (an
// ExportCommand made from the format's description), enabled where the format holds the view's
// kind of document. File > Open of a file of a format with a reader comes here through the
// crossword template, to which start-up gives the import (WithImport): the file becomes a new
// crossword document, or its refusal is told.
#include "exchange/ExchangeFiles.h"
#include "framework/CDocTemplate.h"
#include "page/CPageOutput.h"
#include "page/ExportCommand.h"

#include <vector>

class CView;
class CXWordDoc;

class ExchangeOutput {
public:
    // The export commands for view, registered as CPageOutput's are.
    static std::vector<CPageOutput::Command> Commands(CView& view);

    static ExportCommand CommandOf(ExchangeFiles::Format format);
    static QString LastName(ExchangeFiles::Format format);
    static void ForgetNames();

    // Asks for the file name and writes the view's document in format.
    static void ExportAs(CView& view, ExchangeFiles::Format format);

    // Reads path into doc; false, after a message saying why, when it cannot be opened. What was
    // left out on the way is told in one message after a successful read.
    static bool Import(CXWordDoc& doc, const QString& path);
    // The crossword template crossword, which then also opens the files of every format with a
    // reader as new crosswords.
    static CDocTemplate WithImport(CDocTemplate crossword);
};
