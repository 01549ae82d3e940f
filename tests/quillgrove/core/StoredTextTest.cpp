// The characters the data file holds: typographic ones in their plain forms, the rest of Unicode
// beyond Latin-1 left out and named.
#include "core/StoredText.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredText, MendsTypographicCharactersAndLeavesOutWhatTheFileCannotHold) {
    // Refused characters are expected once each, in order of first appearance: U+0427 occurs twice
    // in the fifth row but is listed once. The blanks around a dropped character stay, so "fish",
    // the emoji and the euro sign before 5 leave two blanks in a row.
    const struct {
        const char* in; // UTF-8
        const char* out;
        QStringList refused;
    } cases[] = {
        {"Year 5\u2019s \u2013 Animals", "Year 5's - Animals", {}},
        {"\u201Cbird\u201D \u2018x\u2019 a\u2014b wait\u2026", "\"bird\" 'x' a-b wait...", {}},
        {"no\u00A0break, caf\u00E9 \u00BD \u00FF", "no break, caf\u00E9 \u00BD \u00FF", {}},
        {"two\nlines\ttab", "two\nlines\ttab", {}},
        {"\u0427\u0451\u0440 \u0427!",
         " !",
         {QStringLiteral("\u0427"), QStringLiteral("\u0451"), QStringLiteral("\u0440")}},
        {"fish \U0001F41F \u20AC5", "fish  5", {QStringLiteral("\U0001F41F"), QStringLiteral("\u20AC")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // A new list for each row keeps one row's refused characters out of the next row's
        // comparison.
        QStringList refused;
        EXPECT_EQ(StoredText::Clean(QString::fromUtf8(c.in), &refused), QString::fromUtf8(c.out));
        EXPECT_EQ(refused, c.refused);
    }
}

TEST(StoredText, TheMessageNamesEachCharacterLeftOut) {
    EXPECT_EQ(
        StoredText::RefusedMessage({QStringLiteral("\u0427")}),
        QStringLiteral("The character \"\u0427\" (U+0427) cannot be stored in a Quillgrove data file, which "
                       "holds Western European (Latin-1) text only, and was left out."));
    // U+1F41F takes two UTF-16 units in a QString (D83D DC1F), yet the message must name it as one
    // code point. Two entries also switch the wording to the plural, "characters" and "were".
    const QString two = StoredText::RefusedMessage({QStringLiteral("\u0451"), QStringLiteral("\U0001F41F")});
    EXPECT_TRUE(
        two.startsWith(QStringLiteral("The characters \"\u0451\" (U+0451), \"\U0001F41F\" (U+1F41F) ")))
        << two.toStdString();
    EXPECT_TRUE(two.endsWith(QStringLiteral("were left out.")));
}

} // namespace
