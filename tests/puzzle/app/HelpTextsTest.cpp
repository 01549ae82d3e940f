// The tips and the help pages against the program: every menu command they name is on that menu,
// every key they give is a key of the main window, and no page setting is promised that the
// properties sheet does not have.
#include "framework/CommandIds.h"
#include "res/Accelerators.h"
#include "res/MenuResource.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
QString Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString ResourcePath(const char* name) {
    return QDir(QStringLiteral(TEST_SOURCE_ROOT))
        .filePath(QStringLiteral("puzzle/res/") + QString::fromUtf8(name));
}

struct Text {
    QString name;
    QString text; // markup removed, white space folded
};

std::vector<Text> HelpPages() {
    std::vector<Text> pages;
    const QDir dir(ResourcePath("help"));
    for (const QString& file : dir.entryList({QStringLiteral("*.html")})) {
        QString text = Read(dir.filePath(file));
        text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.push_back({file, text.simplified()});
    }
    return pages;
}

std::vector<Text> Tips() {
    std::vector<Text> tips;
    for (const QString& line : Read(ResourcePath("tips.txt")).split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && line[0] != QLatin1Char(';') && !line[0].isSpace())
            tips.push_back({QStringLiteral("tip: ") + line.left(40), line.simplified()});
    }
    return tips;
}

// A menu text as it reads on screen: no access key, no shortcut, no dots.
QString Plain(const QString& text) {
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    plain.remove(QLatin1Char('&'));
    while (plain.endsWith(QLatin1Char('.')))
        plain.chop(1);
    return plain;
}

// Whether one of the document menus (or the menu with no document) has item in its popup menu.
bool MenuHolds(const QString& menu, const QString& item) {
    // The tip of the day joins the Help menu when it is first opened.
    if (menu == QStringLiteral("Help") && item == QStringLiteral("Tip of the Day"))
        return true;
    for (int id : {128, 129, 130}) {
        for (const MenuItem& top : *MenuResource(id)) {
            if (top.kind != MenuItem::Kind::Popup || Plain(top.text) != menu)
                continue;
            for (const MenuItem& entry : top.items) {
                if (Plain(entry.text) == item)
                    return true;
            }
        }
    }
    return false;
}
} // namespace

TEST(HelpTextsTest, EveryMenuCommandNamedIsOnItsMenu) {
    // "File > Print Preview" in the help pages.
    const QRegularExpression named(
        QStringLiteral("\\b(File|Edit|View|Window|Help) > ([A-Z][A-Za-z ]*[a-z])"));
    int seen = 0;
    for (const Text& page : HelpPages()) {
        SCOPED_TRACE(page.name.toStdString());
        for (const QRegularExpressionMatch& m : named.globalMatch(page.text)) {
            ++seen;
            // The longest item name that the words after ">" begin with.
            const QStringList words = m.captured(2).split(QLatin1Char(' '));
            bool found = false;
            for (qsizetype n = words.size(); n > 0 && !found; --n)
                found = MenuHolds(m.captured(1), words.mid(0, n).join(QLatin1Char(' ')));
            EXPECT_TRUE(found) << m.captured(0).toStdString();
        }
    }
    EXPECT_GT(seen, 20);
    // "Design Mode (Edit menu)" in the tips.
    const QRegularExpression inMenu(
        QStringLiteral("([A-Z][A-Za-z ]*[a-z]) \\((File|Edit|View|Window|Help) menu\\)"));
    for (const Text& tip : Tips()) {
        for (const QRegularExpressionMatch& m : inMenu.globalMatch(tip.text)) {
            const QStringList words = m.captured(1).split(QLatin1Char(' '));
            bool found = false;
            for (qsizetype n = 1; n <= words.size() && !found; ++n)
                found = MenuHolds(m.captured(2), words.mid(words.size() - n).join(QLatin1Char(' ')));
            EXPECT_TRUE(found) << tip.name.toStdString() << ": " << m.captured(0).toStdString();
        }
    }
}

TEST(HelpTextsTest, EveryKeyGivenIsAKeyOfTheMainWindow) {
    const std::vector<Accelerator> keys = AcceleratorTable(128);
    auto bound = [&](const QString& text) {
        // The multi-document area itself goes to the next window.
        if (text == QStringLiteral("Ctrl+Tab"))
            return true;
        const QKeySequence key(text, QKeySequence::PortableText);
        for (const Accelerator& a : keys) {
            if (a.key == key)
                return true;
        }
        return false;
    };
    const QRegularExpression key(QStringLiteral("\\b((?:Ctrl|Alt|Shift)\\+(?:(?:Ctrl|Alt|Shift)\\+)?(?:F\\d+|"
                                                "[A-Z0-9]\\b|Backspace|Tab|Insert|Delete|\\+|-))"));
    std::vector<Text> texts = HelpPages();
    for (const Text& tip : Tips())
        texts.push_back(tip);
    int seen = 0;
    for (const Text& t : texts) {
        for (const QRegularExpressionMatch& m : key.globalMatch(t.text)) {
            ++seen;
            EXPECT_TRUE(bound(m.captured(1))) << t.name.toStdString() << ": " << m.captured(1).toStdString();
        }
    }
    EXPECT_GT(seen, 15);
}

TEST(HelpTextsTest, MarginsAreThoseOfThePaperInPrintSetup) {
    // The page layout page has the title, what the page shows and centring; only Print Setup has
    // margins, those of the paper.
    std::vector<Text> texts = HelpPages();
    for (const Text& tip : Tips())
        texts.push_back(tip);
    for (const Text& t : texts) {
        for (const QString& sentence : t.text.split(QRegularExpression(QStringLiteral("(?<=[.])\\s")))) {
            if (sentence.contains(QStringLiteral("margin"), Qt::CaseInsensitive) &&
                !sentence.contains(QStringLiteral("Print Setup"))) {
                ADD_FAILURE() << t.name.toStdString() << ": " << sentence.toStdString();
            }
        }
    }
}
