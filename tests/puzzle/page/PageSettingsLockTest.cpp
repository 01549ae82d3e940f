/*
 * Checks the question a locked layout asks before a change, and how a point on the page maps to a
 * region and a grid cell. Neither needs a view or a document. The lock test takes its answers from
 * a scripted prompter, and the hit test sets the drawer's rectangles by hand, so no layout has to
 * run first.
 */
#include "page/CPageDrawer.h"
#include "page/PageSettings.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

TEST(PageSettings, LockTestAsksOnlyWhenLocked) {
    ScriptedPrompter prompts;
    PageSettings p;
    EXPECT_TRUE(p.PassLockTest());
    EXPECT_TRUE(prompts.AskedList().isEmpty());

    p.Locked = 1;
    // Declining leaves the lock set, so the next call asks again; hence the two recorded
    // questions.
    prompts.Answer(MsgResult::No);
    EXPECT_FALSE(p.PassLockTest());
    EXPECT_EQ(p.Locked, 1);
    prompts.Answer(MsgResult::Yes);
    EXPECT_TRUE(p.PassLockTest());
    EXPECT_EQ(p.Locked, 0);
    ASSERT_EQ(prompts.AskedList().size(), 2);
    const auto& asked = prompts.AskedList().first();
    EXPECT_EQ(asked.text, "The layout is currently LOCKED to prevent changes. Would you like to unlock it?");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
}

TEST(CPageDrawer, HitTestOrderAndEdges) {
    CPageDrawer d;
    d.TitleRect = {2, 0, 50, 10};
    d.GridRect = {2, 16, 102, 116};
    d.TextRect = {2, 126, 80, 150};
    d.CellSize = 10;
    struct Case {
        int x, y;
        PageRegion region;
        int column, row;
    };
    // Right and bottom edges lie outside: x 101 falls in column (101 - 2) / 10 = 9, but x 102 hits
    // nothing.
    const Case cases[] = {
        {2, 0, PageRegion::Title, 0, 0},      {49, 9, PageRegion::Title, 0, 0},
        {50, 9, PageRegion::None, 0, 0},      {2, 16, PageRegion::Puzzle, 0, 0},
        {101, 115, PageRegion::Puzzle, 9, 9}, {102, 50, PageRegion::None, 0, 0},
        {35, 47, PageRegion::Puzzle, 3, 3},   {2, 126, PageRegion::Clues, 0, 0},
        {80, 140, PageRegion::None, 0, 0},    {10, 200, PageRegion::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const PageHit h = d.HitTest(c.x, c.y);
        EXPECT_EQ(h.region, c.region);
        if (c.region == PageRegion::Puzzle) {
            EXPECT_EQ(h.column, c.column);
            EXPECT_EQ(h.row, c.row);
        }
    }
}
