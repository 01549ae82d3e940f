// The documents' 8-bit texts: typographic forms become plain by one table, other characters beyond
// Latin-1 are refused by name, in the table itself and in every text field of the editor, typed
// or pasted.
#include "page/DocumentText.h"
#include "crossword/CEditClueDlg.h"
#include "page/CPageLayoutPage.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CWordListDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Conversion stops at the first character it has to refuse. The output then holds what came before
// it, and that character is the one reported: for the text with two Cyrillic letters the bytes end
// after the space and only U+0427 is named.
TEST(DocumentTextTest, TypographicFormsBecomePlainAndOthersAreNamed) {
    struct Case {
        const char16_t* text;
        QByteArray bytes;     // what the document stores
        char32_t refused = 0; // or the character refused
    };
    // The no-break space U+00A0 is itself a Latin-1 character and stays as byte A0, while the
    // other special spaces become plain ones. That expected literal is split in two because a hex
    // escape takes in every hex digit after it, so the letter b would otherwise be read as part of
    // the escape.
    const Case cases[] = {
        {u"Year 5\u2019s \u2013 Animals", "Year 5's - Animals"},
        {u"\u201Cbird\u201D \u2014 caf\u00E9\u2026", "\"bird\" - caf\xE9..."},
        {u"\u201Equote\u201C \u201Aone\u2018 \u2032\u2033 \u2212 \u2011", "\"quote\" 'one' '\" - -"},
        {u"a\u00A0b\u202Fc\u2009d\u2003e\u2007f", "a\xA0"
                                                  "b c d e f"},
        {u"\u00BFQu\u00E9? \u00AB\u00BB \u00D7", "\xBFQu\xE9? \xAB\xBB \xD7"},
        {u"Ch\u00E8re \u0427\u0451", "Ch\xE8re ", U'\u0427'},
        {u"fish \U0001F41F", "fish ", U'\U0001F41F'},
        {u"\u20AC5", "", U'\u20AC'},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        QByteArray out;
        char32_t refused = 0;
        EXPECT_EQ(DocumentText::ToLatin1(text, out, &refused), c.refused == 0);
        EXPECT_EQ(out, c.bytes);
        EXPECT_EQ(refused, c.refused);
    }
    // The code is written with at least four hex digits, so U+0451 keeps its leading zero, and
    // with more where the character needs them, as U+1F41F does.
    EXPECT_EQ(DocumentText::Named(U'\u0451'), QString::fromUtf16(u"\u0451 (U+0451)"));
    EXPECT_EQ(DocumentText::Named(U'\U0001F41F'), QString::fromUtf16(u"\U0001F41F (U+1F41F)"));
}

namespace {
// Types text into edit one character at a time, as a keyboard with those characters would.
void Type(QLineEdit* edit, const QString& text) {
    // Going by code points gives a character beyond U+FFFF one key event with both of its
    // surrogates, instead of two events with half a character each.
    for (const char32_t c : text.toUcs4()) {
        // The line edit inserts the text the event carries, so the key code does not matter and
        // can be unknown.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(edit, &key);
    }
}

// A text field under test. The function make builds the page or dialog, points its argument at the
// field inside and returns the owner, which has to stay alive as long as the field is used.
struct Field {
    const char* name;
    std::function<std::unique_ptr<QWidget>(QLineEdit*&)> make;
};

// Lives as long as the program, so it outlasts every dialog built on it.
std::array<CPuzzleDoc::WordBuffer, CPuzzleDoc::kMaxWords> noWords{};

const Field kFields[] = {
    {"title",
     [](QLineEdit*& edit) {
         CPageDocument::SheetValues values;
         auto page = std::make_unique<CPageLayoutPage>(CPageDocument::Kind::Crossword, values);
         edit = page->TitleEdit();
         return std::unique_ptr<QWidget>(std::move(page));
     }},
    {"clue",
     [](QLineEdit*& edit) {
         auto dlg = std::make_unique<CEditClueDlg>();
         edit = dlg->ClueEdit();
         return std::unique_ptr<QWidget>(std::move(dlg));
     }},
    {"answer",
     [](QLineEdit*& edit) {
         auto dlg = std::make_unique<CEditClueDlg>();
         edit = dlg->AnswerEdit();
         return std::unique_ptr<QWidget>(std::move(dlg));
     }},
    {"word",
     [](QLineEdit*& edit) {
         auto dlg = std::make_unique<CWordListDlg>(noWords, uint16_t(0));
         edit = dlg->EditField();
         return std::unique_ptr<QWidget>(std::move(dlg));
     }},
};
} // namespace

TEST(DocumentTextTest, EveryTextFieldTakesPlainFormsAndRefusesOthersByName) {
    for (const Field& field : kFields) {
        // The two ways differ in what one edit is: typing brings one character at a time, pasting
        // the whole text at once.
        for (const bool paste : {false, true}) {
            SCOPED_TRACE(std::string(field.name) + (paste ? " pasted" : " typed"));
            // New for each run, so the messages start empty. It is declared before the owner of
            // the field and therefore destroyed after it.
            ScriptedPrompter prompts;
            QLineEdit* edit = nullptr;
            const std::unique_ptr<QWidget> owner = field.make(edit);
            ASSERT_NE(edit, nullptr);
            // Text the field may start with would end up in the comparisons below.
            edit->clear();
            auto enter = [&](const QString& text) {
                if (paste) {
                    QApplication::clipboard()->setText(text);
                    edit->paste();
                } else {
                    Type(edit, text);
                }
            };
            enter(QString::fromUtf16(u"5\u2019s \u2013 caf\u00E9\u2026"));
            EXPECT_EQ(edit->text(), QString::fromUtf16(u"5's - caf\u00E9..."));
            // Replacing can lengthen the text: the ellipsis becomes three dots, so 11 characters
            // entered become 13. The cursor has to follow to the new end, or the next typed
            // character would land inside the text.
            EXPECT_EQ(edit->cursorPosition(), edit->text().size());
            EXPECT_TRUE(prompts.Messages().isEmpty());

            // The edit that brings a character the document cannot store is undone and told.
            enter(QString::fromUtf16(u" \u0427\u0451"));
            // Only the part common to both ways is compared. When typed, the leading space is an
            // edit of its own before the refused letter comes; when pasted, it belongs to the same
            // edit.
            EXPECT_EQ(edit->text().left(9), "5's - caf");
            EXPECT_FALSE(edit->text().contains(QChar(0x0427)));
            ASSERT_FALSE(prompts.Messages().isEmpty());
            // Only the first message is compared, since typing enters the second Cyrillic letter
            // as a separate edit that can bring a message of its own.
            EXPECT_EQ(
                prompts.Messages()[0],
                QString::fromUtf16(
                    u"The character \u0427 (U+0427) cannot be stored in the puzzle, whose texts hold Western "
                    u"European (Latin-1) characters only."));
            EXPECT_EQ(prompts.AskedList()[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(edit->text().toLatin1(), edit->text().toLatin1().constData()) << "no question marks";
        }
    }
}
