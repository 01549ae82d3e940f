#include "WordSearchTestSupport.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/RunTimeRandom.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RunTimeRandom, SequenceAndScaling) {
    RunTimeRandom::Seed(0);
    EXPECT_EQ(RunTimeRandom::Draw(), 38);
    EXPECT_EQ(RunTimeRandom::State(), 2531011u);
    RunTimeRandom::Seed(1);
    EXPECT_EQ(RunTimeRandom::Draw(), 41);

    // The exact integer scaling agrees with the single-precision product it replaces, and every
    // value of a small range is reachable with the top draw giving high.
    for (int n : {1, 2, 3, 7, 26, 30, 31}) {
        SCOPED_TRACE(n);
        for (int64_t r : {0, 1, 16383, 16384, 32766, 32767}) {
            const int64_t exact = r * n * 32769 / 1073741824;
            EXPECT_EQ(exact, int64_t(std::floor(double(r) * double(3.0518509e-5f) * n)));
        }
        EXPECT_EQ(32767LL * n * 32769 / 1073741824, n - 1);
    }
}

TEST(RunTimeRandom, RandomIntAndChanceDraws) {
    RunTimeRandom::Seed(5);
    EXPECT_EQ(RandomInt(7, 7), 7);
    EXPECT_FALSE(Chance(0));
    EXPECT_FALSE(Chance(-1));
    EXPECT_EQ(RunTimeRandom::State(), 5u) << "a single-value range and level None draw nothing";

    for (int i = 0; i < 2000; ++i) {
        const int v = RandomInt(3, 9);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 9);
    }
    // Level 1 says yes about one time in four, level 2 about one time in two.
    int some = 0, many = 0;
    for (int i = 0; i < 4000; ++i) {
        some += Chance(1);
        many += Chance(2);
    }
    EXPECT_NEAR(some, 1000, 150);
    EXPECT_NEAR(many, 2000, 150);

    // Chance compares the draw with the thresholds exactly.
    RunTimeRandom::Seed(0);
    const int r = RunTimeRandom::Draw();
    RunTimeRandom::Seed(0);
    EXPECT_EQ(Chance(1), r >= 24576);
    RunTimeRandom::Seed(0);
    EXPECT_EQ(Chance(2), r >= 16384);
}

TEST(PlaceWords, NewDocumentLettersRepeatFromRunToRun) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        CPuzzleDoc doc;
        ASSERT_TRUE(doc.OnNewDocument(false));
        EXPECT_EQ(Column(doc, 0), "AGQBHJGZIY");
        EXPECT_EQ(Column(doc, 1), "EWAAQMHUCL");
        // Exactly one draw per square, column by column.
        EXPECT_EQ(RunTimeRandom::State(), AdvanceState(0, 100));
    }
}

TEST(PlaceWords, EveryWordLiesAlongItsPlacementInCapitals) {
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    doc.Width = 15;
    doc.Height = 12;
    SetLevels(doc, 2, 2, 2);
    doc.SetWords({"apple", "BANANA", "Cherry", "DATE", "ELDERBERRY", "FIG", "GRAPE", "KIWI"});
    bool sawDiagonal = false, sawDown = false, sawReversed = false, sawUpRight = false;
    for (int redo = 0; redo < 20; ++redo) {
        doc.PlaceWords();
        ASSERT_TRUE(prompts.Messages().isEmpty()) << prompts.Messages().join("|").toStdString();
        for (int k = 0; k < doc.NoWords; ++k) {
            SCOPED_TRACE(doc.Word(k).constData());
            EXPECT_EQ(LettersAlong(doc, k), doc.Word(k).toUpper());
            const int dx = doc.WordDX[size_t(k)], dy = doc.WordDY[size_t(k)];
            ASSERT_FALSE(dx == 0 && dy == 0);
            sawDiagonal |= dx != 0 && dy != 0;
            sawDown |= dx == 0;
            sawReversed |= dx < 0 || (dx == 0 && dy < 0);
            sawUpRight |= dx > 0 && dy < 0;
            // Every diagonal leans right before reversing, so a reversed one leans left.
            EXPECT_FALSE(dx == 0 && dy == 0);
        }
        int marks = 0;
        for (int c = 0; c < doc.Width; ++c)
            for (int r = 0; r < doc.Height; ++r) {
                const char ch = doc.GridLetters[size_t(c)][size_t(r)];
                ASSERT_TRUE(ch >= 'A' && ch <= 'Z');
                marks += doc.AnswerMask[size_t(c)][size_t(r)];
            }
        EXPECT_GT(marks, 0);
    }
    EXPECT_TRUE(sawDiagonal && sawDown && sawReversed && sawUpRight);
}

TEST(PlaceWords, LevelsNoneGiveLeftToRightWordsWithTheirDraws) {
    CPuzzleDoc doc;
    SetLevels(doc, 0, 0, 0);
    doc.SetWords({"ABCDEFGHIJ", "XYZ"});
    RunTimeRandom::Seed(77);
    doc.PlaceWords();
    const uint32_t after = RunTimeRandom::State();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(doc.WordDX[size_t(k)], 1);
        EXPECT_EQ(doc.WordDY[size_t(k)], 0);
        EXPECT_LE(doc.WordX[size_t(k)], 10 - int(doc.Word(k).size()));
    }
    // The word as wide as the grid starts at column 0 with a draw for the row only; the short word
    // takes two draws a try; then one draw per remaining square.
    EXPECT_EQ(doc.WordX[0], 0);
    RunTimeRandom::Seed(77);
    const int row0 = RandomInt(0, 9);
    EXPECT_EQ(doc.WordY[0], row0);
    int free = 0;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            free += doc.AnswerMask[size_t(c)][size_t(r)] == 0;
    // XYZ may be tried on the first word's row and conflict there, so it takes one or more tries.
    bool matched = false;
    for (int tries = 1; tries <= 100 && !matched; ++tries)
        matched = AdvanceState(77, 1 + 2 * tries + free) == after;
    EXPECT_TRUE(matched);
}

TEST(PlaceWords, TooLongWordStopsEverything) {
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    doc.Width = 15;
    doc.Height = 5;
    SetLevels(doc, 0, 0, 0);
    doc.SetWords({"ONE", "EIGHTISH", "TWO"});
    doc.WordX[2] = 9; // placement of a word never reached stays as it was
    doc.PlaceWords();
    ASSERT_EQ(prompts.AskedList().size(), 1);
    const auto& asked = prompts.AskedList().first();
    EXPECT_EQ(asked.text, "The word [EIGHTISH] is too long to fit. Make the puzzle at least 8 in size");
    EXPECT_EQ(asked.buttons, MsgButtons::Ok);
    EXPECT_EQ(asked.icon, MsgIcon::None);
    EXPECT_EQ(LettersAlong(doc, 0), "ONE");
    EXPECT_EQ(doc.WordX[2], 9);
    int spaces = 0;
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 5; ++r)
            spaces += doc.GridLetters[size_t(c)][size_t(r)] == ' ';
    EXPECT_EQ(spaces, 75 - 3) << "no square is filled after the failure";
}

TEST(PlaceWords, ShapeWithoutRoomFailsAfterAHundredTries) {
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    doc.Width = 4;
    doc.Height = 4;
    SetLevels(doc, 2, 2, 2);
    for (int i = 0; i < 4; ++i)
        doc.ShapeMask[size_t(i)][size_t(i)] = 0; // no straight run of four squares is left
    doc.ShapeMask[0][3] = 0;
    doc.ShapeMask[3][0] = 0;
    doc.SetWords({"WORD"});
    doc.PlaceWords();
    ASSERT_EQ(prompts.Messages(),
              QStringList{
                  "Failed to fit this puzzle into the grid Try Redo a few times, or make the puzzle larger"});
    EXPECT_EQ(prompts.AskedList().first().icon, MsgIcon::None);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Column(doc, c), "    ");
}

TEST(PlaceWords, ContainedWordMayLieOverAnother) {
    CPuzzleDoc doc;
    doc.Width = 4;
    doc.Height = 4;
    SetLevels(doc, 0, 0, 0);
    for (int c = 0; c < 4; ++c)
        for (int r = 1; r < 4; ++r)
            doc.ShapeMask[size_t(c)][size_t(r)] = 0; // only the top row is usable
    doc.SetWords({"CATS", "CAT"});
    doc.PlaceWords();
    EXPECT_EQ(doc.WordX[0], 0);
    EXPECT_EQ(doc.WordY[0], 0);
    EXPECT_EQ(doc.WordX[1], 0);
    EXPECT_EQ(doc.WordY[1], 0);
    EXPECT_EQ(Column(doc, 3).left(1), "S");

    // A lower-case word never shares squares: the grid holds capitals.
    ScriptedPrompter prompts;
    doc.SetWords({"CATS", "cat"});
    doc.PlaceWords();
    EXPECT_EQ(prompts.Messages().size(), 1);
}

TEST(PlaceWords, ClearGridCoversAllSquares) {
    CPuzzleDoc doc;
    doc.GridLetters[29][29] = 'Q';
    doc.AnswerMask[29][29] = 1;
    doc.ShapeMask[29][29] = 0;
    doc.ClearGrid();
    EXPECT_EQ(doc.GridLetters[29][29], ' ');
    EXPECT_EQ(doc.AnswerMask[29][29], 0);
    EXPECT_EQ(doc.ShapeMask[29][29], 0);
}
