// The small message forms as windows: their texts, buttons and the answer each button gives.
#include "ui/MessageFormDialog.h"
#include "ui/MessageFormContent.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The form's result is the index of the button pressed, in the order of the content's list.
// Callers depend on that order, so Cancel has to stay last for Escape to mean it.
TEST(MessageForm, EachButtonClosesTheFormWithItsIndexAndEscapeMeansTheLastButton) {
    const MessageFormContent content = MessageFormContent::For(MessageForm::NewPuzzle);
    ASSERT_EQ(content.buttons, (QStringList{QStringLiteral("&New Puzzle"), QStringLiteral("&Cancel")}));
    // Rounds 0 and 1 click the button of that index, and round 2 presses Escape, which must give
    // 1, the index of Cancel.
    for (int pressed = 0; pressed <= 2; ++pressed) {
        SCOPED_TRACE(pressed);
        MessageFormDialog form(content);
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("New Puzzle?"));
        EXPECT_EQ(form.TextLabel()->text(), content.text);
        EXPECT_TRUE(form.TextLabel()->font().bold());
        // Without a close button in the title bar, the form is left through its buttons or Escape,
        // so there is always an index to return.
        EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
        if (pressed < 2)
            QTest::mouseClick(form.Buttons()[pressed], Qt::LeftButton);
        else
            QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), pressed < 2 ? pressed : 1);
    }
}

TEST(MessageForm, TheRefusalsHaveOneOkButton) {
    struct Case {
        MessageForm form;
        const char* caption;
        const char* button;
    };
    // The captions are compared exactly, including case: Build has "&OK" and the other three
    // "&Ok". With one button, the first is also the last, so Escape means Ok.
    const Case cases[] = {
        {MessageForm::Build, "Build", "&OK"},
        {MessageForm::Words, "Words", "&Ok"},
        {MessageForm::Print, "Print", "&Ok"},
        {MessageForm::Save, "Save", "&Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const MessageFormContent content = MessageFormContent::For(c.form);
        EXPECT_EQ(content.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(content.buttons, QStringList{QString::fromLatin1(c.button)});
        EXPECT_FALSE(content.text.isEmpty());
    }
    EXPECT_EQ(
        MessageFormContent::For(MessageForm::Save).text,
        QStringLiteral("You cannot save a crossword puzzle that hasn't been built!  Use the save feature "
                       "after you have completed a puzzle and would like to save it to disk."));
}

} // namespace
