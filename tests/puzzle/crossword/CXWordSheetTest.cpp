// The crossword document under the real properties sheet: what the sheet hands back is written into
// the document, which then derives its number font and renumbers.
#include "QtPrinters.h"

#include "crossword/CXWordDoc.h"
#include "framework/CommandIds.h"
#include "page/CPagablePropertySheet.h"
#include "page/PropertiesSheet.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

// The layout starts locked, so the size command asks first; the scripted Yes unlocks it and lets
// the sheet open.
TEST(CXWordSheet, AcceptedSizeShrinksTheGridAndKeepsBoxesOutsideIt) {
    InstallPropertiesSheet();
    int runs = 0;
    const SheetExec previous = SetSheetExec([&](CPagablePropertySheet& sheet) {
        ++runs;
        sheet.show();
        // The edit is found by its object name, and its text becomes the grid's XSize.
        if (QLineEdit* width = sheet.findChild<QLineEdit*>(QStringLiteral("1000")))
            width->setText(QStringLiteral("5"));
        sheet.OkButton()->click();
        return sheet.result();
    });
    ScriptedPrompter prompts;
    prompts.Answer(MsgResult::Yes);
    CXWordDoc doc;
    doc.OnNewDocument(false);
    doc.Page().crossfont.height = -21;
    doc.Grid().AppendItem(6, 0, 3, true);
    doc.Grid().Items[0].Clue = "Outside";
    doc.Grid().Recompute();
    doc.Page().Locked = 1;
    doc.OnCommand(Cmd::SizeProps);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(prompts.Messages().value(0),
              "The layout is currently LOCKED to prevent changes. Would you like to unlock it?");
    EXPECT_EQ(doc.Page().Locked, 0);
    EXPECT_EQ(doc.Grid().XSize, 5);
    // Half the crossword font's height, cut towards zero: -21 / 2 = -10.
    EXPECT_EQ(doc.Page().numfont.height, -10);
    EXPECT_EQ(doc.Grid().Items[0].Number, 1);
    // The box starts at column 6, beyond the 5 columns left, yet keeps its line below the Across
    // heading.
    EXPECT_EQ(doc.Grid().ClueLines[1], "1. Outside (3)");
    EXPECT_TRUE(doc.IsModified());
    // Both hooks outlive the test, and this one refers to the local counter, so it must not stay
    // installed.
    SetSheetExec(previous);
    SetPropertiesRunner({});
}
