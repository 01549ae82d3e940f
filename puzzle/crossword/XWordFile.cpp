/*
 * Writes tag words as archive strings and refuses bad files: the message box closes before the
 * throw, so a refused load never returns to its caller.
 */
#include "crossword/XWordFile.h"

#include "framework/Prompter.h"

void XWordFile::WriteTag(ArchiveWriter& ar, const char* tag) {
    ar.WriteString(QByteArray(tag));
}

void XWordFile::BadTag() {
    prompter().Message(QStringLiteral("This is not a valid crossword file (bad tag)"), MsgButtons::Ok,
                       MsgIcon::Stop);
    throw ArchiveFormatError();
}

void XWordFile::NotValid() {
    prompter().Message(QStringLiteral("This is not a valid crossword file"), MsgButtons::Ok, MsgIcon::Stop);
    throw ArchiveFormatError();
}
