#pragma once
// Reads the lines of a page list back from a PDF with poppler's pdftotext, sheet by sheet, to
// check that a page cut onto several sheets lost and doubled nothing.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace PdfLines {
// The text of each sheet of the PDF, every run of white space one blank; a failure (naming the
// package) when pdftotext is missing or fails.
QStringList SheetTexts(const QString& pdfPath);
// Success when each of lines stands whole (its words in order, across line breaks) on exactly one
// sheet, and once there.
testing::AssertionResult EachOnceWhole(const QStringList& sheets, const QStringList& lines);
// The clue lines of a crossword file as its page lists them, without the headings and blank line.
QStringList ClueLines(const QString& xwdPath);
} // namespace PdfLines
