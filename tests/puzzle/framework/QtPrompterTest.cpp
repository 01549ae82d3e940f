#include "framework/QtPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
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

namespace {
// Picks family in the chooser's family list as a click there does.
bool PickFamily(QFontDialog& dialog, const QString& family) {
    const QList<QListView*> lists = dialog.findChildren<QListView*>();
    if (lists.isEmpty())
        return false;
    QListView* families = lists.first(); // the family, style and size lists, in this order
    const QModelIndexList found = families->model()->match(families->model()->index(0, 0), Qt::DisplayRole,
                                                           family, 1, Qt::MatchFixedString);
    if (found.isEmpty())
        return false;
    families->setCurrentIndex(found.first());
    return true;
}
} // namespace

TEST(QtPrompterTest, FontChooserKeepsTheWeightAndSlantWhenOnlyTheFamilyChanges) {
    // DejaVu Serif names its styles Book, Condensed Italic and so on: none is called Regular.
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")))
        << "DejaVu Serif is missing: install fonts-dejavu-core and fonts-dejavu-extra";
    struct Case {
        const char* name;
        QFont::Weight weight;
        bool italic;
    };
    const Case cases[] = {
        {"regular", QFont::Normal, false},
        {"bold", QFont::Bold, false},
        {"italic", QFont::Normal, true},
        {"bold italic", QFont::Bold, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtPrompter prompts;
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setWeight(c.weight);
        font.setItalic(c.italic);
        bool picked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            picked = PickFamily(*dialog, QStringLiteral("DejaVu Serif"));
            // The person looks at the sample before pressing OK.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            picked ? dialog->accept() : dialog->reject();
        });
        ASSERT_TRUE(prompts.ChooseFont(font, QStringLiteral("Puzzle Font")));
        ASSERT_TRUE(picked);
        EXPECT_EQ(font.family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_FALSE(font.styleName().contains(QStringLiteral("Condensed")))
            << font.styleName().toStdString();
        EXPECT_NEAR(font.pointSizeF(), 9.75, 0.3);
    }
}
