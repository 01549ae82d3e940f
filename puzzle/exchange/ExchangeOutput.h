#pragma once
// The editor's side of the exchange files. File > Export > ipuz File (both page views) and Across
// Lite File (crosswords) ask for the file name through the prompter, with their own remembered
// names beside those of the page exports, and tell a refusal or a failed write in a message box.
// File > Open of an .ipuz or .puz file comes here through the crossword template: the file becomes
// a new crossword document, or its refusal is told.
#include "exchange/ExchangeFiles.h"
#include "framework/Prompter.h"
#include "page/CPageOutput.h"

#include <vector>

class CView;
class CXWordDoc;

class ExchangeOutput {
public:
    // The export commands for view, registered as CPageOutput's are.
    static std::vector<CPageOutput::Command> Commands(CView& view);

    static FileRequest Request(ExchangeFiles::Format format);
    static QString LastName(ExchangeFiles::Format format);
    static void ForgetNames();

    // Asks for the file name and writes the view's document in format.
    static void ExportAs(CView& view, ExchangeFiles::Format format);

    // Reads path into doc; false, after a message saying why, when it cannot be opened. What was
    // left out on the way is told in one message after a successful read.
    static bool Import(CXWordDoc& doc, const QString& path);

    // The Open dialog's filter of the files Import reads.
    static QString OpenFilter();
};
