#include "framework/QtPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QTimer>

TEST(QtPrompterTest, AllFilesMeansEveryFileInTheDialog) {
    EXPECT_EQ(
        QtPrompter::DialogFilters({"Word Search Puzzles (*.pzl)", "Crosswords (*.xwd)", "All Files (*.*)"}),
        (QStringList{"Word Search Puzzles (*.pzl)", "Crosswords (*.xwd)", "All Files (*)"}));
}

TEST(QtPrompterTest, FontChooserKeepsTheDocumentsFamilyAndSize) {
    // Arial is only a stand-in name here; accepting the chooser unchanged must give it back as it
    // came, at the same size (13 pixels at 96 dots per inch is 9.75 points).
    QtPrompter prompts;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QFontDialog* seen = nullptr;
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (seen) {
            EXPECT_NEAR(seen->currentFont().pointSizeF(), 9.75, 0.3);
            seen->accept();
        }
    });
    ASSERT_TRUE(prompts.ChooseFont(font, QStringLiteral("Title Font")));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_NEAR(font.pointSizeF(), 9.75, 0.3);
}
