/*
 * ExpectSoundGrid first walks the placement records and notes in one table per direction which
 * record owns each cell. It then compares those tables with the grid's own letters and marks, and
 * finally counts the word indexes. The walks must come first, because the cell checks read the
 * tables they fill.
 */
#pragma once
// Checks a built grid against the rules of a crossword on its own, without the builder's code:
// every record's letters stand where it says, words do not run into each other, every letter
// belongs to a word, crossings are marked, and every word is either placed once or unplaced.
#include "core/GeneratorState.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

inline void ExpectSoundGrid(const GeneratorState& s) {
    constexpr int N = 30;
    // The tables take the grid's 1-based indexes directly; 0 means no word, which works because
    // record numbers start at 1.
    std::array<std::array<int, N + 2>, N + 2> across{}, down{};
    std::multiset<int> seen;

    auto walk = [&](const WordPlacement& p, bool isAcross, int id) {
        const QString& word = s.Words[p.WordIndex];
        seen.insert(p.WordIndex);
        const int dr = isAcross ? 0 : 1, dc = isAcross ? 1 : 0;
        for (int i = 0; i < word.size(); ++i) {
            const int r = p.StartRow + dr * i, c = p.StartColumn + dc * i;
            // A failed ASSERT returns from this lambda only, so the remaining records and cells
            // are still checked.
            ASSERT_TRUE(s.LetterGrid.Contains(r, c)) << word.toStdString() << " leaves the grid";
            EXPECT_EQ(s.LetterGrid.Letter(r, c), word.mid(i, 1))
                << word.toStdString() << " at " << r << "," << c;
            auto& owner = isAcross ? across[r][c] : down[r][c];
            EXPECT_EQ(owner, 0) << "two words run through " << r << "," << c;
            owner = id;
        }
        // The cells just outside both ends: a three-letter across word from column 5 needs columns
        // 4 and 8 empty. Ends beyond the grid's edge are skipped.
        const int br = p.StartRow - dr, bc = p.StartColumn - dc;
        const int ar = p.StartRow + dr * word.size(), ac = p.StartColumn + dc * word.size();
        if (s.LetterGrid.Contains(br, bc)) {
            EXPECT_EQ(s.LetterGrid.Occupied(br, bc), 0) << "letter before " << word.toStdString();
        }
        if (s.LetterGrid.Contains(ar, ac)) {
            EXPECT_EQ(s.LetterGrid.Occupied(ar, ac), 0) << "letter after " << word.toStdString();
        }
    };
    for (int k = 1; k <= s.AcrossCount; ++k)
        walk(s.AcrossPlacements[k], true, k);
    for (int k = 1; k <= s.DownCount; ++k)
        walk(s.DownPlacements[k], false, k);

    for (int r = 1; r <= N; ++r) {
        for (int c = 1; c <= N; ++c) {
            const bool occupied = s.LetterGrid.Occupied(r, c) == 1;
            EXPECT_EQ(occupied, across[r][c] != 0 || down[r][c] != 0) << "cell " << r << "," << c;
            EXPECT_EQ(occupied, !s.LetterGrid.Letter(r, c).isEmpty()) << "cell " << r << "," << c;
            EXPECT_EQ(s.LetterGrid.Crossed(r, c) == 1, across[r][c] != 0 && down[r][c] != 0)
                << "cell " << r << "," << c;
            if (occupied && c < N && s.LetterGrid.Occupied(r, c + 1) == 1) {
                // Equality alone is not enough: two down words side by side both have 0 here and
                // would pass as equal.
                EXPECT_TRUE(across[r][c] != 0 && across[r][c] == across[r][c + 1])
                    << "letters touch across at " << r << "," << c;
            }
            if (occupied && r < N && s.LetterGrid.Occupied(r + 1, c) == 1) {
                EXPECT_TRUE(down[r][c] != 0 && down[r][c] == down[r + 1][c])
                    << "letters touch down at " << r << "," << c;
            }
        }
    }
    for (int k = 1; k <= s.UnplacedCount; ++k)
        seen.insert(s.UnplacedWords[k]);
    for (int i = 1; i <= s.WordCount; ++i)
        EXPECT_EQ(seen.count(i), 1u) << "word " << i << " placed or unplaced once";
    // Catches what the loop cannot see, such as a record with word index 0 or one past WordCount.
    EXPECT_EQ(seen.size(), static_cast<size_t>(s.WordCount));
}
