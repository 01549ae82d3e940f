#include "framework/QtPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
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

// The window that owns a message may go while the message is open (a window that deletes itself
// on a timer): the message goes with it and the question ends as if closed, without a crash.
TEST(QtPrompterTest, AMessageSurvivesItsOwnerGoing) {
    QtPrompter windows;
    Prompter& prompts = windows;
    QPointer<QWidget> owner = new QWidget;
    owner->setAttribute(Qt::WA_DeleteOnClose);
    owner->show();
    QApplication::setActiveWindow(owner);
    QTimer::singleShot(50, owner, [&] { owner->close(); });
    QTimer::singleShot(3000, [] {
        if (QWidget* left = QApplication::activeModalWidget())
            left->close(); // only when the message outlived its owner
    });
    EXPECT_EQ(prompts.Message(QStringLiteral("Save changes to Search1?"), MsgButtons::YesNoCancel),
              MsgResult::Cancel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.isNull());
}

// Messages hold words and names from files and from the person: they are shown as written,
// never as markup.
TEST(QtPrompterTest, MessagesAreShownAsPlainText) {
    QtPrompter windows;
    Prompter& prompts = windows;
    const QString text =
        QStringLiteral("The word [<img src=\"/tmp/x.png\">] is too long to fit. Make the puzzle at "
                       "least 40 in size");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            format = box->textFormat();
            box->accept();
        }
    });
    prompts.Message(text);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(format, Qt::PlainText);
}
