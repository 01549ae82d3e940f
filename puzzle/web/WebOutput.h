#pragma once
// The editor's side of the web page: File > Export > Web Page (.html) and Web Page without Answers
// (both page views) ask for the file name through the prompter, remembering the last one chosen in
// this run, write the page whole through a save file and tell a failed write in a message box.
#include "framework/Prompter.h"
#include "page/CPageOutput.h"

#include <vector>

class CPageDocument;
class CView;

class WebOutput {
public:
    // The two export commands for view, registered as CPageOutput's are.
    static std::vector<CPageOutput::Command> Commands(CView& view);

    static FileRequest Request(bool answers);
    static QString LastName();
    static void ForgetNames();

    // Asks for the file name and writes doc's page, with its answers or without them.
    static void ExportAs(const CPageDocument& doc, bool answers);
};
