// The word search document behind the real properties sheet and wizard.
#include "page/PropertiesSheet.h"
#include "WordSearchTestSupport.h"
#include "framework/CommandIds.h"
#include "page/CDifficultyPage.h"
#include "page/CPagablePropertySheet.h"
#include "page/CSizePage.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

namespace {
struct SheetFixture : testing::Test {
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    // Runs in place of the sheet's modal loop. It must be assigned before a command opens the
    // sheet, since calling an empty std::function throws.
    std::function<int(CPagablePropertySheet&)> step;

    void SetUp() override {
        InstallPropertiesSheet();
        SetSheetExec([this](CPagablePropertySheet& sheet) { return step(sheet); });
        doc.OnNewDocument(false);
    }
    void TearDown() override {
        // The hook captures this, so it is emptied before the fixture is destroyed.
        SetSheetExec({});
        SetPropertiesRunner({});
    }
};
} // namespace

TEST_F(SheetFixture, DifficultyCommandOpensTheDifficultyPage) {
    int opened = -1;
    bool isDifficulty = false;
    step = [&](CPagablePropertySheet& sheet) {
        // Findings are copied into locals here, because the test has no access to the sheet once
        // the command returns.
        opened = sheet.ActiveIndex();
        auto* page = dynamic_cast<CDifficultyPage*>(sheet.ActivePage());
        isDifficulty = page != nullptr;
        if (page) {
            page->Group(0)->button(0)->setChecked(true); // no vertical words
            page->Group(2)->button(0)->setChecked(true); // none reversed
        }
        sheet.OkButton()->click();
        return sheet.result();
    };
    doc.OnCommand(Cmd::DifficultyProps);
    EXPECT_EQ(opened, 4);
    EXPECT_TRUE(isDifficulty);
    EXPECT_EQ(doc.DownWords, 0);
    // Group 1 is left alone, so DiagWords keeps the new document's level 1 while the other two
    // drop to 0.
    EXPECT_EQ(doc.DiagWords, 1);
    EXPECT_EQ(doc.ReverseWords, 0);
    EXPECT_EQ(doc.PropertiesPage, 4);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SheetFixture, NewSizeLaysTheWordsOutAgain) {
    doc.SetWords({"HEDGEHOG", "BADGER"});
    doc.PlaceWords();
    step = [&](CPagablePropertySheet& sheet) {
        // If another page came up, the edits are skipped and the size checks after the command
        // fail, rather than a null pointer being used here.
        auto* size = dynamic_cast<CSizePage*>(sheet.ActivePage());
        if (size) {
            size->WidthEdit()->setText("14");
            size->HeightEdit()->setText("9");
        }
        sheet.OkButton()->click();
        return sheet.result();
    };
    doc.OnCommand(Cmd::SizeProps);
    EXPECT_EQ(doc.Width, 14);
    EXPECT_EQ(doc.Height, 9);
    // Spelling each word along its stored placement shows that placements and letters belong to
    // the same, new layout.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(LettersAlong(doc, k), doc.Word(k));
    for (int c = 0; c < 14; ++c)
        EXPECT_FALSE(Column(doc, c).contains(' '));
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST_F(SheetFixture, WizardOfANewDocument) {
    int pages = 0;
    bool cancel = true;
    step = [&](CPagablePropertySheet& sheet) {
        pages = sheet.PageCount();
        EXPECT_TRUE(sheet.IsWizard());
        EXPECT_EQ(sheet.ActiveIndex(), 0);
        if (cancel) {
            sheet.CancelButton()->click();
        } else {
            // From page 0, five clicks reach page 5; the limit of 10 ends the loop if Next should
            // stop advancing.
            for (int i = 0; i < 10 && sheet.ActiveIndex() < sheet.PageCount() - 1; ++i)
                sheet.NextButton()->click();
            EXPECT_EQ(sheet.ActiveIndex(), 5) << "the to-do page";
            sheet.FinishButton()->click();
        }
        return sheet.result();
    };
    CPuzzleDoc cancelled;
    EXPECT_FALSE(cancelled.OnNewDocument(true));
    EXPECT_EQ(pages, 6);

    cancel = false;
    CPuzzleDoc finished;
    finished.PropertiesPage = 2;
    EXPECT_TRUE(finished.OnNewDocument(true));
    // The wizard finished on page 5, yet the remembered page keeps its 2.
    EXPECT_EQ(finished.PropertiesPage, 2);
}
