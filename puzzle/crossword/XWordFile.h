#pragma once
// The tag words of the crossword file and its refusals: the program's own message first, then the
// format error that the framework reports as "Unexpected file format.".
#include "framework/Archive.h"

#include <QByteArray>

class XWordFile {
public:
    static constexpr int32_t kMagic = 0x44525758; // "XWRD"
    static constexpr int32_t kVersion = 2;

    static QByteArray ReadTag(ArchiveReader& ar) { return ar.ReadString(); }
    static void WriteTag(ArchiveWriter& ar, const char* tag);

    // "This is not a valid crossword file (bad tag)"
    [[noreturn]] static void BadTag();
    // "This is not a valid crossword file": bad magic, or a count, size or box the model cannot hold.
    [[noreturn]] static void NotValid();
};
