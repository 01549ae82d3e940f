#pragma once
// The editor's side of the web page: File > Export > Web Page (.html) and Web Page without Answers
// (both page views), export commands as the page exports are, writing the page whole.
#include "page/CPageOutput.h"
#include "page/ExportCommand.h"

#include <vector>

class CPageDocument;
class CView;

class WebOutput {
public:
    // The two export commands for view; start-up adds them to every page view.
    static std::vector<CPageOutput::Command> Commands(CView& view);

    // The command with the answers or without them.
    static ExportCommand CommandOf(bool answers);
    // Asks for the file name and writes doc's page.
    static void ExportAs(const CPageDocument& doc, bool answers);
};
