// Larger lists built whole: the used part of the grid, every record with its start and number,
// and the words left over, checked cell by cell; each grid also passes the crossword rules on its
// own and comes out the same when the list is built again.
#include "GeneratorTestSupport.h"
#include "GridChecks.h"
#include "core/CrosswordBuilder.h"

#include <gtest/gtest.h>

namespace {

// The used area, then "A word column row number" and "D ..." lines in list order, then "U word".
QString Summary(const GeneratorState& s) {
    QString out = UsedAreaPicture(s);
    auto records = [&](const char* kind, const OneBasedArray<WordPlacement, 30>& list, int count) {
        for (int k = 1; k <= count; ++k) {
            const WordPlacement& p = list[k];
            out += QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(QLatin1String(kind), s.Words[p.WordIndex])
                       .arg(p.StartColumn)
                       .arg(p.StartRow)
                       .arg(p.ClueNumber);
        }
    };
    records("A", s.AcrossPlacements, s.AcrossCount);
    records("D", s.DownPlacements, s.DownCount);
    for (int k = 1; k <= s.UnplacedCount; ++k)
        out += QStringLiteral("U ") + s.Words[s.UnplacedWords[k]] + QLatin1Char('\n');
    return out;
}

struct ListCase {
    const char* name;
    const char* words;
    const char* expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

const ListCase Lists[] = {
    {"Animals", "ELEPHANT TIGER GIRAFFE ZEBRA MONKEY RABBIT TURTLE PENGUIN DOLPHIN KANGAROO",
     R"(DOLPHIN....
...E.......
.KANGAROO..
...G.......
...U....T..
...I.Z..U..
.MONKEY.R.R
.....B..T.A
...T.R..L.B
..GIRAFFE.B
...G......I
...ELEPHANT
...R.......
A DOLPHIN 8 4 1
A KANGAROO 9 6 3
A MONKEY 9 10 5
A GIRAFFE 10 13 7
A ELEPHANT 11 15 9
D PENGUIN 11 4 2
D TIGER 11 12 4
D ZEBRA 13 9 6
D TURTLE 16 8 8
D RABBIT 18 10 10
)"},
    {"ThirtySchoolWords",
     "MATHEMATICS SCIENCE HISTORY GEOGRAPHY MUSIC ART READING WRITING SPELLING GRAMMAR ALGEBRA BIOLOGY "
     "CHEMISTRY PHYSICS LIBRARY TEACHER STUDENT PENCIL ERASER RULER NOTEBOOK CRAYON GLUE SCISSORS BACKPACK "
     "LUNCH RECESS HOMEWORK QUIZ EXAM",
     R"(......CRAYON............
......H......R.N........
..STUDENT.HOMEWORK...L..
......M......C.T....QUIZ
......I......E.E.....N..
.E..S.SCISSORS.BACKPACK.
.X..P.T......S.O.....H..
.ALGEBRA.......O........
.M..L.Y........K........
....L...................
WRITING..H.S...M........
.E..N....I.C.G.U........
.A..G....S.I.R.S........
.D.....MATHEMATICS......
.I.B.....O.N.M.C........
.N.I.A...R.C.M..........
.GEOGRAPHY.E.A..........
...L.T.......R..........
...O....................
...G.L..................
.PHYSICS................
.E...B..................
.N...R...E..............
.C.TEACHER..............
.I...R...A..............
GLUE.Y...S..............
......RULER.............
.........R..............
A CRAYON 8 2 1
A STUDENT 4 4 3
A HOMEWORK 12 4 5
A QUIZ 22 5 7
A SCISSORS 8 7 9
A BACKPACK 17 7 11
A ALGEBRA 3 9 13
A WRITING 2 12 15
A MATHEMATICS 9 15 17
A GEOGRAPHY 3 18 19
A PHYSICS 3 22 21
A TEACHER 5 25 23
A GLUE 2 27 25
A RULER 8 28 27
D EXAM 3 7 2
D READING 3 12 4
D PENCIL 3 22 21
D BIOLOGY 5 16 8
D SPELLING 6 7 10
D ART 7 17 12
D LIBRARY 7 21 14
D CHEMISTRY 8 2 1
D HISTORY 11 12 18
D ERASER 11 24 20
D SCIENCE 13 12 22
D RECESS 15 3 24
D GRAMMAR 15 13 26
D NOTEBOOK 17 3 28
D MUSIC 17 12 30
D LUNCH 23 4 32
)"},
    {"RepeatsAndOneLetterWords", "CAT CAT A I TACIT ACT TIC AA",
     R"(.A...
CAT..
A....
TACIT
.C...
.TIC.
A CAT 13 15 1
A A 13 16 3
A TACIT 13 17 5
A TIC 14 19 7
D CAT 13 15 1
D AA 14 14 4
D ACT 14 17 6
D I 15 19 8
)"},
    {"FullWidthFirstWord", "ABCDEFGHIJKLMNOPQRSTUVWXYZAB BOB ZAZ YAY MOM NUN",
     R"(.............N..........Y...
.............U..........A...
ABCDEFGHIJKLMNOPQRSTUVWXYZAB
.O..........O............A..
.B..........M............Z..
A ABCDEFGHIJKLMNOPQRSTUVWXYZAB 1 15 1
D BOB 2 15 2
D MOM 13 15 4
D NUN 14 13 6
D YAY 25 13 8
D ZAZ 26 15 10
)"},
    {"HardLettersLeaveTwo", "QUILL GROVE PUZZLE RHYTHM JAZZ LYNX SPHINX QUARTZ WALTZ FJORD GLYPH CRYPT NYMPH",
     R"(........C..
........R..
......GLYPH
........P..
....QUARTZ.
.......H...
..P....Y...
.QUILL.T.S.
F.Z..Y.H.P.
JAZZ.NYMPH.
O.L..X...I.
R.E......N.
D........X.
A GLYPH 17 10 1
A QUARTZ 15 12 3
A QUILL 12 15 5
A JAZZ 11 17 7
A NYMPH 16 17 9
D FJORD 11 16 2
D PUZZLE 13 14 4
D LYNX 16 15 6
D RHYTHM 18 12 8
D CRYPT 19 8 10
D SPHINX 20 15 12
U GROVE
U WALTZ
)"},
};

class BuilderLists : public testing::TestWithParam<ListCase> {};

TEST_P(BuilderLists, BuildTheWholeGridTheSameEachTime) {
    const QStringList words = QString::fromLatin1(GetParam().words).split(QLatin1Char(' '));
    HostedState first;
    first.SetWords(words);
    ASSERT_TRUE(CrosswordBuilder(*first.state).BuildPuzzle());
    EXPECT_EQ(Summary(*first.state).toStdString(), std::string(GetParam().expected));
    ExpectSoundGrid(*first.state);

    HostedState second;
    second.SetWords(words);
    ASSERT_TRUE(CrosswordBuilder(*second.state).BuildPuzzle());
    const GeneratorState& a = *first.state;
    const GeneratorState& b = *second.state;
    EXPECT_EQ(a.LetterGrid, b.LetterGrid);
    EXPECT_EQ(a.AcrossPlacements, b.AcrossPlacements);
    EXPECT_EQ(a.DownPlacements, b.DownPlacements);
    EXPECT_EQ(a.UnplacedWords, b.UnplacedWords);
}

INSTANTIATE_TEST_SUITE_P(Lists, BuilderLists, testing::ValuesIn(Lists),
                         [](const testing::TestParamInfo<ListCase>& info) {
                             return std::string(info.param.name);
                         });

// Numbering again gives the same numbers and order.
TEST(BuilderLists, MeasureAndNumberCanRunAgain) {
    HostedState h;
    h.SetWords(QString::fromLatin1(Lists[1].words).split(QLatin1Char(' ')));
    ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
    const QString before = Summary(*h.state);
    CrosswordBuilder(*h.state).MeasureAndNumber();
    CrosswordBuilder(*h.state).MeasureAndNumber();
    EXPECT_EQ(Summary(*h.state), before);
}

// A word takes at most 29 cells of a row or column, since a free cell stays inside the grid before
// its first letter and after its last. A longer word fits nowhere, however long it is (a data file
// holds any length, past what a 16-bit position counts): the build ends and leaves it to Word
// Changes. A word of 29 letters still fits: across from column 1, through a down word's letter.
TEST(BuilderLists, WordsTooLongForTheGridAreLeftOver) {
    const QString first = QStringLiteral("B") + QString(27, QLatin1Char('C')); // columns 1 to 28
    for (const int letters : {29, 30, 6000, int(INT16_MAX), INT16_MAX + 1, 40000}) {
        SCOPED_TRACE(letters);
        HostedState h;
        h.SetWords(
            {first, QStringLiteral("BDE"), QStringLiteral("E") + QString(letters - 1, QLatin1Char('F'))});
        ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
        const GeneratorState& s = *h.state;
        EXPECT_EQ(s.PuzzleBuilt, 1);
        ASSERT_EQ(s.DownCount, 1); // BDE down column 1 from the first word's B,
        EXPECT_EQ(s.DownPlacements[1], (WordPlacement{1, 15, 2, 1})); // sharing the first word's number
        if (letters < 30) {
            ASSERT_EQ(s.AcrossCount, 2);
            EXPECT_EQ(s.AcrossPlacements[2], (WordPlacement{1, 17, 3, 3}));
            EXPECT_EQ(s.UnplacedCount, 0);
            EXPECT_EQ(s.LetterGrid.Letter(17, 29), QStringLiteral("F"));
        } else {
            EXPECT_EQ(s.AcrossCount, 1);
            ASSERT_EQ(s.UnplacedCount, 1);
            EXPECT_EQ(s.UnplacedWords[1], 3);
            EXPECT_EQ(h.host->wordChangesOpened, 1);
        }
    }
}

} // namespace
