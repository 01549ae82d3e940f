// Built with QT_NO_KEYWORDS: the GLib headers of libgsf use the word "signals".
#include "framework/CompoundFile.h"

#include "framework/RegularFile.h"
#include "framework/SaveFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(compoundLog, "puzzle.compound", QtWarningMsg)

QByteArray ReadWhole(GsfInput* in) {
    QByteArray out;
    gsf_off_t left = gsf_input_size(in);
    if (left < 0)
        return out;
    out.reserve(qsizetype(left));
    while (left > 0) {
        const size_t chunk = size_t(std::min<gsf_off_t>(left, 65536));
        const guint8* bytes = gsf_input_read(in, chunk, nullptr);
        if (!bytes)
            break;
        out.append(reinterpret_cast<const char*>(bytes), qsizetype(chunk));
        left -= gsf_off_t(chunk);
    }
    return out;
}

uint32_t Get32(const QByteArray& b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

// The root entry of the directory has no siblings. libgsf follows siblings given there all the
// same and loses the entries it builds for them, which belong to no storage; clearing them first
// reads every file the same and loses nothing. The root entry is the first of the directory's
// first sector; sector n starts at (n + 1) << sector shift.
void ClearRootSiblings(QByteArray& file) {
    if (file.size() < 512)
        return;
    const int shift = uint8_t(file[0x1E]) | uint8_t(file[0x1F]) << 8;
    if (shift < 7 || shift > 16)
        return;
    const qint64 root = (qint64(Get32(file, 0x30)) + 1) << shift;
    if (root + 128 > file.size())
        return;
    for (const qint64 sibling : {root + 0x44, root + 0x48}) {
        if (Get32(file, sibling) != 0xFFFFFFFFu)
            file.replace(sibling, 4, QByteArray(4, '\xFF'));
    }
}

// libgsf tells of the faults it meets in a file's tables on standard error ("This OLE2 file is
// invalid..."), for whoever runs the program. What a person is told of a damaged file is the
// reader's own message; the library's notes go to the debug log, where QT_LOGGING_RULES can show
// them.
void LibraryNote(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
    qCDebug(compoundLog, "%s: %s", domain ? domain : "libgsf", message ? message : "");
}

void KeepLibraryNotesOffTheTerminal() {
    static const bool once = [] {
        const auto levels = GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO |
                                           G_LOG_LEVEL_DEBUG | G_LOG_FLAG_RECURSION);
        for (const char* domain : {"libgsf", "libgsf:msole", "libgsf:utils"})
            g_log_set_handler(domain, levels, LibraryNote, nullptr);
        return true;
    }();
    (void)once;
}

// file: the caller's copy, which must outlive the compound file read from it.
GsfInfile* OpenCompound(QByteArray& file, GsfInput** input) {
    KeepLibraryNotesOffTheTerminal();
    ClearRootSiblings(file);
    *input = gsf_input_memory_new(reinterpret_cast<const guint8*>(file.constData()), file.size(), FALSE);
    if (!*input)
        return nullptr;
    GError* err = nullptr;
    GsfInfile* infile = gsf_infile_msole_new(*input, &err);
    if (err)
        g_error_free(err);
    return infile;
}

// Copies every child of `from` into `to`, except a top-level "Contents" stream.
void CopyChildren(GsfInfile* from, GsfOutfile* to, bool top) {
    const int n = gsf_infile_num_children(from);
    for (int i = 0; i < n; ++i) {
        const char* name = gsf_infile_name_by_index(from, i);
        if (!name || (top && qstrcmp(name, CompoundFile::kStreamName) == 0))
            continue;
        GsfInput* child = gsf_infile_child_by_index(from, i);
        if (!child)
            continue;
        const bool isDir = GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0;
        GsfOutput* out = gsf_outfile_new_child(to, name, isDir);
        if (out) {
            if (isDir) {
                CopyChildren(GSF_INFILE(child), GSF_OUTFILE(out), false);
            } else {
                const QByteArray bytes = ReadWhole(child);
                gsf_output_write(out, size_t(bytes.size()),
                                 reinterpret_cast<const guint8*>(bytes.constData()));
            }
            gsf_output_close(out);
            g_object_unref(out);
        }
        g_object_unref(child);
    }
}

} // namespace

bool CompoundFile::LooksCompound(const QByteArray& head) {
    static const char magic[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
    return head.size() >= 8 && memcmp(head.constData(), magic, 8) == 0;
}

CompoundFile::ReadResult CompoundFile::ReadContentsFromBytes(const QByteArray& file) {
    ReadResult result;
    if (!LooksCompound(file)) {
        result.status = ReadStatus::Ok;
        result.contents = file;
        return result;
    }
    GsfInput* input = nullptr;
    QByteArray bytes = file;
    GsfInfile* infile = OpenCompound(bytes, &input);
    if (!infile) {
        // Compound-looking but unreadable as such: take it as a plain stream, the reader refuses it.
        result.status = ReadStatus::Ok;
        result.contents = file;
    } else {
        result.compound = true;
        GsfInput* stream = gsf_infile_child_by_name(infile, kStreamName);
        if (stream && !(GSF_IS_INFILE(stream) && gsf_infile_num_children(GSF_INFILE(stream)) >= 0)) {
            result.status = ReadStatus::Ok;
            result.contents = ReadWhole(stream);
        } else {
            result.status = ReadStatus::NoContents;
        }
        if (stream)
            g_object_unref(stream);
        g_object_unref(infile);
    }
    if (input)
        g_object_unref(input);
    return result;
}

CompoundFile::ReadResult CompoundFile::ReadContents(const QString& path) {
    QByteArray bytes;
    QString error;
    switch (RegularFile::Read(path, MaxFileBytes, &bytes, &error)) {
    case RegularFile::Status::Ok:
        return ReadContentsFromBytes(bytes);
    case RegularFile::Status::Missing:
    case RegularFile::Status::CannotOpen: {
        ReadResult result;
        result.status = ReadStatus::CannotOpen;
        result.error = error;
        return result;
    }
    case RegularFile::Status::NotRegular:
    case RegularFile::Status::TooLarge:
        break;
    }
    ReadResult result;
    result.status = ReadStatus::Refused;
    result.error = error;
    return result;
}

QByteArray CompoundFile::BuildFile(const QByteArray& contents, const QByteArray& keep) {
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* outfile = gsf_outfile_msole_new(memory);
    GsfOutput* stream = gsf_outfile_new_child(outfile, kStreamName, FALSE);
    gsf_output_write(stream, size_t(contents.size()), reinterpret_cast<const guint8*>(contents.constData()));
    gsf_output_close(stream);
    g_object_unref(stream);
    if (LooksCompound(keep)) {
        GsfInput* input = nullptr;
        QByteArray kept = keep;
        if (GsfInfile* old = OpenCompound(kept, &input)) {
            CopyChildren(old, outfile, true);
            g_object_unref(old);
        }
        if (input)
            g_object_unref(input);
    }
    gsf_output_close(GSF_OUTPUT(outfile));
    g_object_unref(outfile);
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
    QByteArray file(reinterpret_cast<const char*>(bytes), qsizetype(gsf_output_size(memory)));
    // Closing the compound file has closed its sink already; a second close is a GLib assertion.
    if (!gsf_output_is_closed(memory))
        gsf_output_close(memory);
    g_object_unref(memory);
    return file;
}

bool CompoundFile::WriteContents(const QString& path, const QByteArray& contents, bool keepOtherStreams,
                                 QString* error) {
    // What cannot be read of the old file (it is gone, or is no document) is simply not kept.
    QByteArray keep;
    if (keepOtherStreams)
        RegularFile::Read(path, MaxFileBytes, &keep);
    return SaveFile::WriteWhole(path, BuildFile(contents, keep), error);
}
