// Where DrawPuzzle puts the boxes and letters of a built crossword, in twips of the picture at its
// design size, and how the picture shows them at that size and larger.
#include "ui/PuzzleDisplay.h"
#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "core/SilentHost.h"
#include "print/PrintControl.h"
#include "print/PrintLayout.h"
#include "ui/PuzzlePicture.h"
#include "ui/Twips.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

GeneratorState Built(const QStringList& words) {
    GeneratorState s;
    s.ResetGrid();
    for (int i = 0; i < words.size(); ++i)
        s.Words[i + 1] = words[i];
    s.WordCount = static_cast<int16_t>(words.size());
    s.WordsEntered = 1;
    s.StatusDelaySteps = 0;
    CrosswordBuilder(s).BuildPuzzle();
    return s;
}

// A grid with letters placed by hand and the used area measured by the builder.
GeneratorState Drawn(const std::vector<std::pair<int, int>>& cells) {
    GeneratorState s;
    s.ResetGrid();
    for (auto [row, column] : cells) {
        s.LetterGrid.Occupied(row, column) = 1;
        s.LetterGrid.Letter(row, column) = QStringLiteral("A");
    }
    CrosswordBuilder(s).MeasureAndNumber();
    return s;
}

struct Extent {
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
};

Extent Of(const std::vector<PuzzleDisplay::Line>& lines) {
    Extent e;
    for (const auto& l : lines) {
        e.left = std::min({e.left, l.x1, l.x2});
        e.right = std::max({e.right, l.x1, l.x2});
        e.top = std::min({e.top, l.y1, l.y2});
        e.bottom = std::max({e.bottom, l.y1, l.y2});
    }
    return e;
}

// Small puzzles were cut off: CAT alone showed "C A", HELLO and WORLD lost their O and D. Every
// box and letter now lies inside the picture, and the used area is centred in it both ways.
TEST(PuzzleDisplay, TheWholeUsedAreaIsInSightAndCentred) {
    const QStringList lists[] = {
        {"CAT"},
        {"HELLO", "WORLD"},
        {"CAT", "TEA"},
        {"ELEPHANT", "TIGER", "GIRAFFE", "ZEBRA", "MONKEY", "RABBIT", "TURTLE", "PENGUIN"},
    };
    for (const QStringList& words : lists) {
        SCOPED_TRACE(words.join(' ').toStdString());
        const GeneratorState s = Built(words);
        ASSERT_EQ(s.PuzzleBuilt, 1);
        const auto boxes = PuzzleDisplay::Boxes(s);
        const Extent e = Of(boxes);
        EXPECT_GE(e.left, 0);
        EXPECT_LE(e.right, PuzzleDisplay::PictureSide);
        EXPECT_GE(e.top, 0);
        EXPECT_LE(e.bottom, PuzzleDisplay::PictureSide);
        EXPECT_NEAR(e.left, PuzzleDisplay::PictureSide - e.right, 1);
        EXPECT_NEAR(e.top, PuzzleDisplay::PictureSide - e.bottom, 1);
        // The longer side of the used area fills the grid area.
        EXPECT_LE(std::max(e.right - e.left, e.bottom - e.top), PuzzleDisplay::GridArea);
        EXPECT_GT(std::max(e.right - e.left, e.bottom - e.top),
                  PuzzleDisplay::GridArea - PuzzleDisplay::BoxSize(s));
        // Each letter stands inside the box of its cell, one letter for each occupied cell.
        const auto letters = PuzzleDisplay::Letters(s);
        EXPECT_EQ(boxes.size(), 4 * letters.size());
        QString text;
        for (const auto& l : letters) {
            EXPECT_GT(l.x, e.left);
            EXPECT_LT(l.x, e.right);
            EXPECT_GT(l.y, e.top);
            EXPECT_LT(l.y, e.bottom);
            text += l.text;
        }
        int count = 0;
        for (const QString& w : words)
            count += w.size();
        EXPECT_GE(text.size(), 3);
        EXPECT_LE(text.size(), count);
    }
}

TEST(PuzzleDisplay, AThreeLetterWordGetsThreeBoxesOf1500AcrossTheMiddle) {
    const GeneratorState s = Built({QStringLiteral("CAT")});
    ASSERT_EQ(s.LargerSpan, 2);
    EXPECT_EQ(PuzzleDisplay::BoxSize(s), 1500);
    const auto boxes = PuzzleDisplay::Boxes(s);
    ASSERT_EQ(boxes.size(), 12u);
    // (5175 - 3 x 1500) / 2 = 337 across, (5175 - 1500) / 2 = 1837 down.
    EXPECT_EQ(boxes[0], (PuzzleDisplay::Line{337, 1837, 1837, 1837})); // top side of the first box
    EXPECT_EQ(boxes[2], (PuzzleDisplay::Line{337, 1837, 337, 3337}));  // its left side
    EXPECT_EQ(boxes[11].x1, 4837);                                     // the last box's right side
    const auto letters = PuzzleDisplay::Letters(s);
    ASSERT_EQ(letters.size(), 3u);
    // 50 left of and 100 above each box's centre.
    EXPECT_EQ(letters[0], (PuzzleDisplay::Letter{337 + 750 - 50, 1837 + 750 - 100, QStringLiteral("C")}));
    EXPECT_EQ(letters[2],
              (PuzzleDisplay::Letter{337 + 3000 + 750 - 50, 1837 + 750 - 100, QStringLiteral("T")}));
}

TEST(PuzzleDisplay, AreaOfTenColumnsByFiveRowsGetsBoxesOf450) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 5; c <= 14; ++c)
        cells.push_back({10, c});
    for (int r = 10; r <= 14; ++r)
        cells.push_back({r, 5});
    const GeneratorState s = Drawn(cells);
    ASSERT_EQ(s.LargerSpan, 9);
    const auto boxes = PuzzleDisplay::Boxes(s);
    const Extent e = Of(boxes);
    EXPECT_EQ(e.left, 337);
    EXPECT_EQ(e.right, 337 + 4500);
    EXPECT_EQ(e.top, (5175 - 5 * 450) / 2);
    EXPECT_EQ(boxes.size(), 4u * 14u) << "one box for each of the 14 occupied cells, none for the empty ones";
    EXPECT_EQ(PuzzleDisplay::Letters(s).size(), 14u);
}

TEST(PuzzleDisplay, WideAndTallAreasOfTheSameSpanGetTheSameBoxes) {
    const GeneratorState wide = Drawn({{15, 10}, {15, 11}, {15, 12}, {15, 13}});
    const GeneratorState tall = Drawn({{10, 15}, {11, 15}, {12, 15}, {13, 15}});
    EXPECT_EQ(PuzzleDisplay::BoxSize(wide), 1125);
    EXPECT_EQ(PuzzleDisplay::BoxSize(tall), 1125);
    EXPECT_EQ(PuzzleDisplay::Boxes(tall)[0].x1, (5175 - 1125) / 2);
    EXPECT_EQ(PuzzleDisplay::Boxes(wide)[0].y1, (5175 - 1125) / 2);
}

TEST(PuzzleDisplay, ASingleCellIsOneBoxTheSizeOfTheGridArea) {
    const GeneratorState s = Drawn({{15, 15}});
    EXPECT_EQ(s.LargerSpan, 0);
    EXPECT_EQ(PuzzleDisplay::BoxSize(s), 4500);
    const Extent e = Of(PuzzleDisplay::Boxes(s));
    EXPECT_EQ(e.left, 337);
    EXPECT_EQ(e.right, 4837);
    EXPECT_EQ(PuzzleDisplay::Letters(s).size(), 1u);
}

// The screen and the paper place the same boxes: counted in cells from the grid's top-left
// corner, every printed box is a box on screen and the other way round.
TEST(PuzzleDisplay, ScreenAndPaperAgree) {
    for (const QStringList& words : {QStringList{"CAT"}, QStringList{"HELLO", "WORLD"},
                                     QStringList{"ELEPHANT", "TIGER", "GIRAFFE", "ZEBRA", "MONKEY"}}) {
        SCOPED_TRACE(words.join(' ').toStdString());
        GeneratorState s = Built(words);
        using Cell = std::tuple<int, int, int, int>;
        std::set<Cell> screen, paper;
        const int w = PuzzleDisplay::BoxSize(s);
        for (const auto& l : PuzzleDisplay::Boxes(s)) {
            const int left = PuzzleDisplay::GridLeft(s), top = PuzzleDisplay::GridTop(s);
            screen.insert({(l.x1 - left) / w, (l.y1 - top) / w, (l.x2 - left) / w, (l.y2 - top) / w});
        }
        SilentHost host;
        PrintControl control(host);
        control.SetPreview(true);
        control.StartDoc();
        PrintLayout layout(s, control);
        layout.PrintBoxes();
        const int cw = layout.CellWidth(), ch = layout.CellHeight();
        const int left = layout.BoxLeft(s.FirstColumn), top = layout.BoxTop(s.FirstRow);
        for (const PrintOp& op : control.Document().PageAt(1)) {
            if (op.kind != PrintOp::Kind::Line)
                continue;
            paper.insert(
                {int(op.x - left) / cw, int(op.y - top) / ch, int(op.x2 - left) / cw, int(op.y2 - top) / ch});
        }
        EXPECT_FALSE(screen.empty());
        EXPECT_EQ(screen, paper);
    }
}

// A larger picture (a maximised window) shows the same drawing larger: the grid stays centred and
// grows with the picture's shorter side, its letters in a font grown alike.
TEST(PuzzlePicture, ALargerPictureShowsTheSameDrawingLarger) {
    const GeneratorState s = Built({QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    PuzzlePicture picture;
    picture.resize(Twips::Size(5175, 5175));
    picture.DrawLines(PuzzleDisplay::Boxes(s));
    picture.DrawLetters(PuzzleDisplay::Letters(s));
    EXPECT_DOUBLE_EQ(picture.Growth(), 1.0);

    auto inkExtent = [](const QImage& image) {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const QImage small = picture.Image();
    const QRect a = inkExtent(small);
    ASSERT_TRUE(a.isValid());
    EXPECT_GT(a.left(), 0);
    EXPECT_LT(a.right(), small.width() - 1);

    picture.resize(picture.size() * 2);
    EXPECT_NEAR(picture.Growth(), 2.0, 0.02);
    const QImage large = picture.Image();
    const QRect b = inkExtent(large);
    EXPECT_NEAR(b.width(), 2 * a.width(), 4);
    EXPECT_NEAR(b.height(), 2 * a.height(), 4);
    EXPECT_NEAR(b.center().x(), large.width() / 2, 3);
    EXPECT_NEAR(b.center().y(), large.height() / 2, 3);

    // Not square: the drawing's square is centred along the longer side.
    picture.resize(Twips::Size(5175 * 2, 5175));
    const QImage wide = picture.Image();
    const QRect c = inkExtent(wide);
    EXPECT_NEAR(c.center().x(), wide.width() / 2, 3);
    EXPECT_NEAR(c.width(), a.width(), 2);

    picture.Clear();
    EXPECT_TRUE(picture.IsBlank());
    EXPECT_FALSE(inkExtent(picture.Image()).isValid());
}

} // namespace
