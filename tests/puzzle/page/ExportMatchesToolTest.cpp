// The editor's File > Export commands and puzzletool render write the same bytes for the same page,
// in every format (a PDF apart from the moment it was made, which its writer stamps in).
#include "crossword/CXWordDoc.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "page/CPageOutput.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

namespace {
// Registers the shared export commands for this view, so that OnCommand with a command id runs the
// editor's own export handler without a main window.
class ExportingView : public CView {
public:
    explicit ExportingView(CPageDocument* doc) : CView(doc) {
        for (const auto& c : CPageOutput::Commands(*this))
            AddCommand(c.id, c.handler, c.update);
    }
};

// A file that can't be opened reads as empty. The test therefore asserts that the editor's file
// has content before comparing, or two missing files would count as equal.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The creation time the PDF writer puts in, blanked.
QByteArray WithoutDate(QByteArray pdf) {
    // Latin-1 maps each byte to one character and back, so the binary parts of the PDF survive the
    // trip through QString and only the date changes.
    static const QRegularExpression date(QStringLiteral(R"(/CreationDate \(D:[0-9+\-Z']*\))"));
    return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}
} // namespace

TEST(ExportMatchesTool, EveryFormatGivesTheSameFileFromTheEditorAndTheTool) {
    QTemporaryDir dir;
    struct Command {
        int id;
        const char* suffix;
        QStringList toolArgs;
    };
    // No row passes the format to the tool as an option; it sees only the suffix of the output
    // name. The two PDF rows share a suffix and so the same file names, which is why files are
    // compared before the next command runs.
    const Command commands[] = {
        {Cmd::ExportMetafile, "wmf", {}},
        {Cmd::ExportEnhMetafile, "emf", {}},
        {Cmd::ExportBitmap, "bmp", {}},
        {Cmd::ExportPng, "png", {}},
        {Cmd::ExportSvg, "svg", {}},
        {Cmd::ExportPdf, "pdf", {"--paper", "a4"}},
        {Cmd::ExportAnswerKey, "pdf", {"--paper", "a4", "--key"}},
    };
    for (const char* fixture : {"wordsearch/pond.pzl", "crossword/small.xwd"}) {
        SCOPED_TRACE(fixture);
        const QString path = QStringLiteral(TEST_FIXTURES_DIR "/") + fixture;
        ScriptedPrompter prompt;
        std::unique_ptr<CPageDocument> doc;
        if (path.endsWith(".pzl"))
            doc = std::make_unique<CPuzzleDoc>();
        else
            doc = std::make_unique<CXWordDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(path));
        ExportingView view(doc.get());
        for (const Command& c : commands) {
            SCOPED_TRACE(c.id);
            const QString fromEditor = dir.filePath(QStringLiteral("editor.%1").arg(c.suffix));
            const QString fromTool = dir.filePath(QStringLiteral("tool.%1").arg(c.suffix));
            // The answer has to be queued before the command runs, because the handler asks for
            // the file name while OnCommand is executing.
            prompt.AnswerFile(fromEditor);
            ASSERT_TRUE(view.OnCommand(c.id));
            EXPECT_TRUE(prompt.Messages().isEmpty());

            QProcess tool;
            tool.start(QStringLiteral(PUZZLETOOL_PATH),
                       QStringList{"render", path, "-o", fromTool} + c.toolArgs);
            // Allows a minute in place of Qt's default 30 seconds. The exit code means something
            // only once the process has finished.
            ASSERT_TRUE(tool.waitForFinished(60000));
            ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

            QByteArray editor = ReadAll(fromEditor), made = ReadAll(fromTool);
            ASSERT_FALSE(editor.isEmpty());
            if (QLatin1String(c.suffix) == QLatin1String("pdf")) {
                editor = WithoutDate(editor);
                made = WithoutDate(made);
            }
            // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes and not the
            // whole contents of both files.
            EXPECT_TRUE(editor == made) << "sizes " << editor.size() << " and " << made.size();
        }
    }
}
