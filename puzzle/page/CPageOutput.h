#pragma once
// The output commands both page views share: print (with and without the print dialog), print
// preview, and File > Export of the page: a Windows metafile, an enhanced metafile, a Windows bitmap,
// a PDF (on the paper of the print setup), a PDF with the answer key on a second sheet, an SVG and a
// PNG picture. Every export is an ExportCommand (its file name asked through the prompter and
// remembered for the program run) that hands the page to the export module, which writes the file
// whole. The layers above the documents add commands of their own to every page view (Copy and
// dragging, the exchange files) through providers that start-up installs.
#include "framework/CPrintJob.h"
#include "framework/CommandTarget.h"
#include "framework/Prompter.h"
#include "page/ExportCommand.h"
#include "page/PageExport.h"

#include <functional>
#include <vector>

class CPageDocument;
class CView;

class CPageOutput {
public:
    struct Command {
        int id;
        CommandTarget::Handler handler;
        CommandTarget::UpdateHandler update;
    };
    // The print and export commands for view, then those of every installed provider. A view
    // registers them when it is made, with
    //   for (const auto& c : CPageOutput::Commands(*this)) AddCommand(c.id, c.handler, c.update);
    static std::vector<Command> Commands(CView& view);

    // More commands for every page view made from now on, from a layer above the documents.
    using Provider = std::function<std::vector<Command>(CView& view)>;
    static void AddProvider(Provider provider);

    // The exports, each with its file request.
    enum class Export { Metafile, EnhMetafile, Bitmap, Pdf, AnswerKey, Svg, Png };
    static constexpr Export kExports[] = {Export::Metafile,  Export::EnhMetafile, Export::Bitmap, Export::Pdf,
                                          Export::AnswerKey, Export::Svg,         Export::Png};
    // The command of an export: id, save dialog, extension.
    static ExportCommand CommandOf(Export kind);

    explicit CPageOutput(CView& view);

    void Print();
    void PrintDirect();
    void PrintPreview();
    // Asks for the file name of the export and writes it.
    void ExportAs(Export kind);

    // The file request of an export, offering its remembered name.
    static FileRequest Request(Export kind);
    static QString LastName(Export kind);
    // Forgets the remembered names, as at program start.
    static void ForgetNames();

    // What an export writes, from the view's paint: its format and options. PDFs are on the
    // paper of the print setup.
    static PageExport::Format FormatOf(Export kind);
    static PageExport::Options OptionsOf(Export kind);

private:
    CPrintJob::PaintFunction ViewPaint() const;
    // Puts the drawer's rectangles back to the screen's, for hit tests before the next paint.
    void RestoreScreenLayout();

    CView& view_;
};
