// The print control on its own: pages, the current position, measuring, and text too long for the
// page carried on below where it started.
#include "PrintTestSupport.h"

#include "print/PrintControl.h"

namespace {

// Each test gets a new fixture and with it a new control, so no pages, font or position carry over
// from one test to the next.
class PrintControlTest : public PrintTest {
protected:
    // The base part of the fixture is constructed first, so its host exists when the control takes
    // it, and the control is destroyed before it.
    PrintControl control{host};
};

// Each draw starts where the one before ended: "AB" is two characters of 100, so x goes from 1000
// to 1200, and the number, drawn as the text "12", takes it to 1400.
TEST_F(PrintControlTest, TextMovesAcrossNotDown) {
    control.StartDoc();
    control.SetFont(QStringLiteral("Arial"), 10); // 100 a character, 200 high
    control.SetPosition(1000, 2000);
    control.DrawText(QStringLiteral("AB"));
    control.DrawNumber(12);
    EXPECT_EQ(control.CurrentX(), 1400);
    EXPECT_EQ(control.CurrentY(), 2000);
    EXPECT_EQ(control.MeasureText(QStringLiteral("ABC")), QSizeF(300, 200));
    // Still two entries after MeasureText: measuring records nothing on the page.
    EXPECT_EQ(control.Document().PageText(1),
              (QStringList{R"(text 1000,2000 "AB" Arial 10)", R"(text 1200,2000 "12" Arial 10)"}));
}

TEST_F(PrintControlTest, PagesInTheOrderMade) {
    control.SetPreview(true);
    control.StartDoc();
    EXPECT_EQ(control.Document().PageCount(), 1);
    control.SetLineWidth(5);
    control.DrawLine(1, 2, 3, 4);
    // Two calls in a row leave page 2 blank, yet it still counts and keeps its place between the
    // drawn pages.
    control.NewPage();
    control.NewPage();
    control.SetPosition(10, 20);
    control.DrawText(QStringLiteral("x"));
    EXPECT_TRUE(control.EndDoc());
    const PrintDocument& doc = control.Document();
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.PageText(1), QStringList{"line 1,2 3,4 w5"});
    EXPECT_TRUE(doc.PageText(2).isEmpty());
    EXPECT_EQ(doc.PageText(3).size(), 1);
    EXPECT_TRUE(doc.PageText(4).isEmpty()); // no such page
    EXPECT_TRUE(printer.printed.isEmpty()); // kept for the preview
}

// The second StartDoc comes without an EndDoc and discards both the line on page 1 and the page
// added after it.
TEST_F(PrintControlTest, StartingAgainDropsTheOldPages) {
    control.StartDoc();
    control.DrawLine(0, 0, 1, 1);
    control.NewPage();
    control.StartDoc();
    EXPECT_EQ(control.Document().PageCount(), 1);
    EXPECT_TRUE(control.Document().IsEmpty());
}

TEST_F(PrintControlTest, LongTextCarriesOnBelowWhereItStarted) {
    control.StartDoc();
    control.SetFont(QStringLiteral("Arial"), 10); // lines 240 apart
    control.SetPosition(9000, 5000);
    // Five characters, blanks included, move x by 500 to 9500, which becomes the left edge of all
    // the lines that follow.
    control.DrawText(QStringLiteral("12.  "));
    // 1800 twips of room from x 9500 to 11300: 18 characters a line, broken at blanks.
    control.DrawText(QStringLiteral("the quick brown fox jumps over the lazy dog"));
    // "the quick brown" is 15 characters and " fox" would make 19, so it breaks there; "fox jumps
    // over the" fills the 18 exactly. The blank at a break is dropped.
    EXPECT_EQ(control.Document().PageText(1), (QStringList{
                                                  R"(text 9000,5000 "12.  " Arial 10)",
                                                  R"(text 9500,5000 "the quick brown" Arial 10)",
                                                  R"(text 9500,5240 "fox jumps over the" Arial 10)",
                                                  R"(text 9500,5480 "lazy dog" Arial 10)",
                                              }));
    // The position ends on the last line, after its eight characters, so text drawn next would
    // follow "dog".
    EXPECT_EQ(control.CurrentY(), 5480);
    EXPECT_EQ(control.CurrentX(), 9500 + 800);
}

TEST_F(PrintControlTest, AWordLongerThanTheRoomIsCut) {
    control.StartDoc();
    control.SetFont(QStringLiteral("Arial"), 10);
    control.SetPosition(10300, 0); // room for ten characters
    control.DrawText(QStringLiteral("ABCDEFGHIJKLMNO"));
    // With no blank to break at, the first ten letters fill the 1000 twips up to 11300 and the
    // other five go below.
    EXPECT_EQ(control.Document().PageText(1),
              (QStringList{R"(text 10300,0 "ABCDEFGHIJ" Arial 10)", R"(text 10300,240 "KLMNO" Arial 10)"}));
}

TEST_F(PrintControlTest, TextWiderThanThePageStartsAtTheLeftLimitAndIsCarriedOn) {
    control.StartDoc();
    control.SetFont(QStringLiteral("Arial"), 10);
    const QString title = QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(70, QLatin1Char('b'));
    // The title's 131 characters measure 13100, more than the page width, so centring gives a
    // negative x; the text then starts at 200 instead.
    control.SetPosition(std::floor((11500 - control.MeasureText(title).width()) / 2), 500); // -1300
    control.DrawText(title);
    // From 200 to 11300 there is room for 111 characters, so each run fits whole and the only
    // break is at the blank.
    EXPECT_EQ(control.Document().PageText(1), (QStringList{
                                                  R"(text 200,500 ")" + QString(60, 'a') + R"(" Arial 10)",
                                                  R"(text 200,740 ")" + QString(70, 'b') + R"(" Arial 10)",
                                              }));
}

// A clue of tens of thousands of letters (a file may hold one) is wrapped measuring each letter a
// few times, not once for every line: the thumbnailer wraps every clue of every file it is shown.
TEST_F(PrintControlTest, WrappingMeasuresEachLetterAFewTimesHoweverLongTheText) {
    struct CountingMeasurer : FixedMeasurer {
        mutable qint64 letters = 0;
        QSizeF Measure(const PrintFont& font, const QString& text) const override {
            letters += text.size();
            return FixedMeasurer::Measure(font, text);
        }
    };
    CountingMeasurer counting;
    const TextMeasurer* previous = TextMeasurer::Install(&counting);
    QString words;
    while (words.size() < 30200)
        words += QStringLiteral("clue words of a long text ");
    for (const QString& text : {words, QString(30200, QLatin1Char('W'))}) {
        SCOPED_TRACE(text.left(10).toStdString());
        control.StartDoc();
        control.SetFont(QStringLiteral("Arial"), 10);
        control.SetPosition(0, 0);
        counting.letters = 0;
        control.DrawText(text);
        EXPECT_LE(counting.letters, 12 * text.size());
        // Every letter is on the page once, in lines no wider than the room.
        QString joined;
        for (const PrintOp& op : control.Document().PageAt(1)) {
            EXPECT_LE(op.x + op.width, PrintControl::RightLimit);
            joined += op.text;
        }
        QString letters = text;
        EXPECT_EQ(joined.remove(QLatin1Char(' ')), letters.remove(QLatin1Char(' ')));
    }
    TextMeasurer::Install(previous);
}

TEST_F(PrintControlTest, EmptyTextKeepsNothing) {
    control.StartDoc();
    control.DrawText(QString());
    // StartDoc has already made page 1, so IsEmpty looks at what is drawn, not at the number of
    // pages.
    EXPECT_TRUE(control.Document().IsEmpty());
}

} // namespace
