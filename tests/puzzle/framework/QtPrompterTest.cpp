#include "framework/QtPrompter.h"

#include <gtest/gtest.h>

TEST(QtPrompterTest, AllFilesMeansEveryFileInTheDialog) {
    EXPECT_EQ(
        QtPrompter::DialogFilters({"Word Search Puzzles (*.pzl)", "Crosswords (*.xwd)", "All Files (*.*)"}),
        (QStringList{"Word Search Puzzles (*.pzl)", "Crosswords (*.xwd)", "All Files (*)"}));
}
