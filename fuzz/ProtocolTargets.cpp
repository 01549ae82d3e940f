// The fuzz targets of what reaches the editor from outside its own files: the reference container's
// document file, the embedding protocol's frames, and the thumbnailer's command line as a file
// manager runs it.
#include "FuzzTarget.h"

#include "ContainerDocument.h"
#include "crossword/CXWordDoc.h"
#include "embed/EmbedFrameReader.h"
#include "framework/CompoundFile.h"
#include "page/PageExport.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>

#include <memory>

namespace {

// A container document read, written and read again: the written file gives the same items.
void ContainerFile(const QByteArray& input) {
    ContainerDocument doc;
    QString error;
    if (!ContainerDocument::FromBytes(input, doc, &error)) {
        if (error.isEmpty())
            FuzzViolated("a refused container document gives no reason");
        return;
    }
    const QByteArray written = doc.ToBytes();
    ContainerDocument again;
    if (!ContainerDocument::FromBytes(written, again, &error))
        FuzzViolated("a container document as written does not read back");
    if (again.items.size() != doc.items.size() || again.ToBytes() != written)
        FuzzViolated("a container document reads back different from what was written");
}

bool SameMessage(const EmbedMessage& a, const EmbedMessage& b) {
    return a.header == b.header && a.parts == b.parts;
}

// The stream fed in pieces whose sizes come from the input's first byte, as a socket delivers it;
// every message taken is asked for its usual fields, encoded and read back the same.
void EmbedFrames(const QByteArray& input) {
    if (input.isEmpty())
        return;
    const qsizetype piece = 1 + static_cast<unsigned char>(input[0]) * 7;
    const QByteArray stream = input.mid(1);
    EmbedFrameReader reader;
    for (qsizetype at = 0; at <= stream.size(); at += piece) {
        reader.Feed(stream.mid(at, piece));
        for (;;) {
            EmbedMessage message;
            const EmbedFrameReader::Result result = reader.Next(message);
            if (result == EmbedFrameReader::Result::Error) {
                if (reader.ErrorText().isEmpty())
                    FuzzViolated("a broken frame gives no reason");
                return;
            }
            if (result == EmbedFrameReader::Result::NeedMore)
                break;
            for (const char* key : {"object", "id", "width", "height", "x", "y", "protocol", "size"})
                message.Integer(key);
            message.String("request");
            const QByteArray frame = message.Encode();
            if (frame.isEmpty())
                continue; // written more widely than it came (numbers, escapes): over the limit
            EmbedFrameReader back;
            back.Feed(frame);
            EmbedMessage read;
            if (back.Next(read) != EmbedFrameReader::Result::Message || !SameMessage(read, message) ||
                back.Pending() != 0)
                FuzzViolated("an encoded message does not read back the same");
        }
    }
}

// The thumbnailer as a file manager runs it (render --size S --format png IN -o OUT, OUT an empty
// file made beforehand). The input's first line is the kind and the size ("xwd 128"), the rest the
// file. The tool must end on its own within its budget, and either write a PNG of at most that
// size or refuse with a message.
void Thumbnail(const QByteArray& input) {
    const qsizetype newline = input.indexOf('\n');
    if (newline < 0 || newline > 64)
        return;
    const QList<QByteArray> head = input.left(newline).split(' ');
    if (head.size() != 2)
        return;
    const QString kind = QString::fromLatin1(head[0]);
    if (kind != QLatin1String("pzl") && kind != QLatin1String("xwd") && kind != QLatin1String("qg3"))
        return;
    // The tool runs apart, unseen by the fuzzer's coverage: the page it fits is made here as well,
    // so that inputs that reach further into a document are kept and worked on.
    const QByteArray file = input.mid(newline + 1);
    bool sized = false;
    const int fit = QString::fromLatin1(head[1]).toInt(&sized);
    if (kind != QLatin1String("qg3") && sized && fit >= 1 && fit <= PageExport::kMaxFitSide) {
        const CompoundFile::ReadResult read = CompoundFile::ReadContentsFromBytes(file);
        std::unique_ptr<CPageDocument> doc;
        if (kind == QLatin1String("xwd"))
            doc = std::make_unique<CXWordDoc>();
        else
            doc = std::make_unique<CPuzzleDoc>();
        if (read.status == CompoundFile::ReadStatus::Ok && doc->ReadContents(read.contents)) {
            PageExport::Options options;
            options.fitSize = fit;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            PageExport::Export(*doc, PageExport::Format::Png, options, buffer);
        }
    }
    const QString in = FuzzWorkPath(QStringLiteral("thumb-input.") + kind);
    const QString out = FuzzWorkPath(QStringLiteral("thumb-output.png"));
    FuzzWriteFile(in, file);
    FuzzWriteFile(out, {});
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A sanitizer's report ends the tool with a signal, which tells it from a refusal.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("abort_on_error=1:detect_leaks=0"));
    env.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("abort_on_error=1:print_stacktrace=1"));
    tool.setProcessEnvironment(env);
    tool.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    tool.start(QStringLiteral(PUZZLETOOL_PATH),
               {QStringLiteral("render"), QStringLiteral("--size"), QString::fromLatin1(head[1]),
                QStringLiteral("--format"), QStringLiteral("png"), in, QStringLiteral("-o"), out});
    // Far more than the thumbnail's own budget, for a sanitizer build on a busy machine.
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        FuzzViolated("the thumbnailer did not end within its budget");
    }
    if (tool.exitStatus() != QProcess::NormalExit)
        FuzzViolated("the thumbnailer crashed");
    const QByteArray error = tool.readAllStandardError();
    if (tool.exitCode() != 0) {
        if (error.trimmed().isEmpty())
            FuzzViolated("the thumbnailer refused without a message");
        return;
    }
    QImageReader reader(out, "png");
    const QSize got = reader.size();
    if (!sized || !reader.canRead() || got.isEmpty() || got.width() > fit || got.height() > fit)
        FuzzViolated("the thumbnailer succeeded without a thumbnail of the size asked for");
}

} // namespace

const std::vector<FuzzTarget>& ProtocolFuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"container", ContainerFile},
        {"embed_frames", EmbedFrames},
        {"thumbnail", Thumbnail},
    };
    return targets;
}
