#pragma once
// Helpers of the print tests: fixed text metrics (a character is points x 10 twips wide, a line
// points x 20 twips high, so 13.5 points give 135 by 270), a printer that keeps what it is sent,
// and a state built from a word list with a recording host.
#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "print/PrintDocument.h"
#include "print/PrinterOutput.h"
#include "print/TextMeasurer.h"
#include "quillgrove/RecordingHost.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QStringList>

#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class FixedMeasurer : public TextMeasurer {
public:
    QHash<QString, double> widths; // texts with a width of their own

    QSizeF Measure(const PrintFont& font, const QString& text) const override {
        const double w = widths.contains(text) ? widths.value(text) : text.size() * font.points * 10;
        return QSizeF(w, font.points * 20);
    }
};

class RecordingPrinter : public PrinterOutput {
public:
    QList<PrintDocument> printed;
    QList<PrinterChoice> choices; // the choice each document was printed with
    QString failure;              // answered instead of printing when set
    bool systemPrinter = true;    // whether the system has a printer

    QString Print(const PrintDocument& document) override {
        if (!failure.isEmpty())
            return failure;
        printed << document;
        choices << Choice();
        return {};
    }
    bool HasSystemPrinter() const override { return systemPrinter; }
};

class PrintTest : public testing::Test {
protected:
    void SetUp() override {
        previousMeasurer = TextMeasurer::Install(&measurer);
        previousPrinter = PrinterOutput::Install(&printer);
        state.SetHost(&host);
        state.ResetGrid();
        state.ClearWords();
        state.ResetTitle();
        state.StatusDelaySteps = 1; // nothing waits in tests, but the pauses stay countable
    }
    void TearDown() override {
        TextMeasurer::Install(previousMeasurer);
        PrinterOutput::Install(previousPrinter);
        state.SetHost(nullptr);
    }

    // Builds the crossword of the words; descriptions in the same order (fewer is fine).
    void Build(const QStringList& words, const QStringList& descriptions = {}) {
        state.ClearWords();
        for (int i = 0; i < words.size(); ++i)
            state.Words[i + 1] = words[i];
        for (int i = 0; i < descriptions.size(); ++i)
            state.Descriptions[i + 1] = descriptions[i];
        state.WordCount = static_cast<int16_t>(words.size());
        state.WordsEntered = 1;
        ASSERT_TRUE(CrosswordBuilder(state).BuildPuzzle());
        ASSERT_EQ(state.UnplacedCount, 0);
        host = RecordingHost(); // forget what the build recorded
    }
    void SetPageLayout(int layout) {
        state.PageLayout = static_cast<int16_t>(layout);
        state.DeriveLayoutValues();
    }

    FixedMeasurer measurer;
    RecordingPrinter printer;
    RecordingHost host;
    GeneratorState state;
    const TextMeasurer* previousMeasurer = nullptr;
    PrinterOutput* previousPrinter = nullptr;
};

// The text operations of a page, or those of its lines whose text contains 'part'.
inline QStringList TextOps(const PrintDocument& doc, int page) {
    QStringList out;
    for (const QString& line : doc.PageText(page)) {
        if (line.startsWith(QLatin1String("text ")))
            out << line;
    }
    return out;
}
inline QStringList LineOps(const PrintDocument& doc, int page) {
    QStringList out;
    for (const QString& line : doc.PageText(page)) {
        if (line.startsWith(QLatin1String("line ")))
            out << line;
    }
    return out;
}
