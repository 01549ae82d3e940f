// The small message forms as windows: their texts, buttons and the answer each button gives.
#include "ui/MessageFormDialog.h"
#include "ui/MessageFormSpec.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

TEST(MessageForm, EachButtonClosesTheFormWithItsIndexAndEscapeMeansTheLastButton) {
    const MessageFormSpec spec = MessageFormSpec::For(MessageForm::NewPuzzle);
    ASSERT_EQ(spec.buttons, (QStringList{QStringLiteral("&New Puzzle"), QStringLiteral("&Cancel")}));
    for (int pressed = 0; pressed <= 2; ++pressed) {
        SCOPED_TRACE(pressed);
        MessageFormDialog form(spec);
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("New Puzzle?"));
        EXPECT_EQ(form.TextLabel()->text(), spec.text);
        EXPECT_TRUE(form.TextLabel()->font().bold());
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
    const Case cases[] = {
        {MessageForm::Build, "Build", "&OK"},
        {MessageForm::Words, "Words", "&Ok"},
        {MessageForm::Print, "Print", "&Ok"},
        {MessageForm::Save, "Save", "&Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const MessageFormSpec spec = MessageFormSpec::For(c.form);
        EXPECT_EQ(spec.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(spec.buttons, QStringList{QString::fromLatin1(c.button)});
        EXPECT_FALSE(spec.text.isEmpty());
    }
    EXPECT_EQ(
        MessageFormSpec::For(MessageForm::Save).text,
        QStringLiteral("You cannot save a crossword puzzle that hasn't been built!  Use the save feature "
                       "after you have completed a puzzle and would like to save it to disk."));
}

} // namespace
