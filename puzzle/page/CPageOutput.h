#pragma once
// The output commands both page views share: print (with and without the print dialog), print
// preview, and export of the page as a Windows metafile, an enhanced metafile or a Windows bitmap.
// Every export asks for its file name through the prompter, paints the page with the view's normal
// paint on a recorder measured on the screen, and writes the file whole. The last names chosen are
// kept for the program run, shared by both document types: one for metafiles, one for enhanced
// metafiles, one for bitmaps.
#include "framework/CPrintJob.h"
#include "framework/CommandTarget.h"
#include "framework/Prompter.h"

#include <QByteArray>
#include <QImage>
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
    // The commands 57607, 57608, 57609, 32782, 32797 and 32796 for view. wordSearch: the word
    // search view records its metafile with extents of 1 instead of 100. A view registers them with
    //   for (const auto& c : CPageOutput::Commands(*this, true)) AddCommand(c.id, c.handler, c.update);
    static std::vector<Command> Commands(CView& view, bool wordSearch);

    CPageOutput(CView& view, bool wordSearch);

    void Print();
    void PrintDirect();
    void PrintPreview();
    void ExportMetafile();
    void ExportEnhMetafile();
    void ExportBitmap();

    // The file requests of the three exports, offering the remembered names.
    static FileRequest MetafileRequest();
    static FileRequest EnhMetafileRequest();
    static FileRequest BitmapRequest();
    static QString LastMetafileName();
    static QString LastEnhMetafileName();
    static QString LastBitmapName();
    // Forgets the remembered names, as at program start.
    static void ForgetNames();

    // The recordings themselves. extent: window and viewport extent of the anisotropic mapping.
    // tooLarge (when given) reports a page beyond the 16-bit coordinates of a metafile.
    static QByteArray RecordMetafile(const CPrintJob::PaintFunction& paint, int32_t extent,
                                     bool* tooLarge = nullptr);
    static QByteArray RecordEnhMetafile(const CPrintJob::PaintFunction& paint);
    // The page at the screen's resolution on white, as large as its extent.
    static QImage RenderBitmap(CPageDocument& document, const CPrintJob::PaintFunction& paint);

private:
    CPrintJob::PaintFunction ViewPaint() const;
    // The chosen path with the default extension added when it has none.
    static QString WithSuffix(const QString& path, const QString& suffix);
    // Writes bytes whole to path, telling the person when it fails.
    static bool WriteFile(const QString& path, const QByteArray& bytes);
    // Puts the drawer's rectangles back to the screen's, for hit tests before the next paint.
    void RestoreScreenLayout();

    CView& view_;
    bool wordSearch_;
};
