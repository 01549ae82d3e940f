/*
 * Checks the fixed tables behind the program's menus, keys, toolbar, command texts and pictures,
 * and the way recent files are written in a menu. Small helpers turn a menu tree into lists of
 * strings, so that a whole menu can be compared at once: Menu finds a table by its id, ListHolding
 * goes down through the popups to the list with a given command, and Texts writes out one level of
 * it. The expected texts are exact, with access keys, tabs and order, so a change to a table needs
 * the same change here. The tests share no state and only read the tables. The picture checks make
 * pixmaps and therefore need a running QGuiApplication.
 */
#include "framework/CommandIds.h"
#include "framework/IniFile.h"
#include "framework/RecentFileList.h"
#include "res/Accelerators.h"
#include "res/CommandStrings.h"
#include "res/MenuResource.h"
#include "res/Pictures.h"
#include "res/ResourceIds.h"
#include "res/ToolbarResource.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// "File|Edit|..." for the top level, "-" for separators and "*" for the recent files.
QStringList Texts(const std::vector<MenuItem>& items) {
    // Goes one level deep: a popup adds its title but not its items.
    QStringList out;
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            out << "-";
            break;
        case MenuItem::Kind::RecentFiles:
            out << "*";
            break;
        default:
            out << item.text;
        }
    }
    return out;
}

// An id without a menu gives an empty list, so callers can loop without a check. That list is
// static because a reference to it is returned.
const std::vector<MenuItem>& Menu(ResourceId id) {
    static const std::vector<MenuItem> none;
    const std::vector<MenuItem>* items = MenuResource(Id(id));
    return items ? *items : none;
}

// The items of the popup of menu whose text is title.
QStringList PopupTexts(ResourceId menu, const char* title) {
    // Looks at the top level only and compares the text with its "&". No match gives an empty
    // list, so a wrong title fails the comparison.
    for (const MenuItem& item : Menu(menu)) {
        if (item.kind == MenuItem::Kind::Popup && item.text == QLatin1String(title))
            return Texts(item.items);
    }
    return {};
}

// The innermost list of items that holds command, or nullptr.
const std::vector<MenuItem>* ListHolding(const std::vector<MenuItem>& items, int command) {
    // Depth first in menu order, so a command that stands in two places gives the first. The
    // pointer leads into the table itself and is good only as long as the table is.
    for (const MenuItem& item : items) {
        // The kind is checked as well as the id, so a separator or a popup is not taken for the
        // command.
        if (item.kind == MenuItem::Kind::Command && item.id == command)
            return &items;
        if (item.kind == MenuItem::Kind::Popup) {
            if (const std::vector<MenuItem>* found = ListHolding(item.items, command))
                return found;
        }
    }
    return nullptr;
}

// A missing command gives a list with one line that names it, so the failed comparison says what
// was not found.
QStringList TextsAround(ResourceId menu, int command) {
    const std::vector<MenuItem>* list = ListHolding(Menu(menu), command);
    return list ? Texts(*list) : QStringList{QStringLiteral("(no item for %1)").arg(command)};
}

// Empty when the menu lacks the command, which the tests also use to show that an item is absent.
QString TextOf(ResourceId menu, int command) {
    if (const std::vector<MenuItem>* list = ListHolding(Menu(menu), command)) {
        for (const MenuItem& item : *list) {
            if (item.kind == MenuItem::Kind::Command && item.id == command)
                return item.text;
        }
    }
    return {};
}
} // namespace

TEST(ResourceTablesTest, MenusHoldTheirItemsInOrder) {
    using R = ResourceId;
    // The id of a menu and the texts of its top level, in order.
    struct Case {
        ResourceId id;
        QStringList top;
    };
    const Case cases[] = {
        {R::MainFrame, {"&File", "&View", "&Help"}},
        {R::WordSearch, {"&File", "&Edit", "&View", "&Redo", "&Window", "&Help"}},
        {R::Crossword, {"&File", "&Edit", "&View", "&Window", "&Help"}},
        {R::WordSearchEmbedded, {"&File", "&Edit", "&View", "&Redo", "&Window", "&Help"}},
        {R::CrosswordEmbedded, {"&File", "&Edit", "&View", "&Window", "&Help"}},
        {R::WordSearchInPlace, {"&Edit", "&View", "&Redo", "-", "-", "&Help"}},
        {R::CrosswordInPlace, {"&Edit", "&View", "-", "-", "&Help"}},
        {R::WordSearchContext, {"None", "Margins", "Title", "Clues", "Puzzle"}},
        {R::CrosswordContext, {"None", "Title", "Clues", "Puzzle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Id(c.id));
        // Stops before the next line would follow a null pointer.
        ASSERT_NE(MenuResource(Id(c.id)), nullptr);
        EXPECT_EQ(Texts(*MenuResource(Id(c.id))), c.top);
    }
    // An unknown id gives a null pointer, which can be told apart from a menu that is there but
    // empty.
    EXPECT_EQ(MenuResource(131), nullptr);

    EXPECT_EQ(PopupTexts(R::MainFrame, "&File"), (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "-",
                                                              "P&rint Setup...", "-", "*", "-", "E&xit"}));
    // Any command of the File menu would lead to the same list; the popup "&Export" shows only as
    // its title.
    EXPECT_EQ(TextsAround(R::WordSearch, Cmd::FileClose),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close\tCtrl+W", "&Save\tCtrl+S",
                           "Save &As...", "-", "&Export", "-", "&Print...\tCtrl+P", "P&rint Setup...",
                           "Print Pre&view", "-", "*", "-", "E&xit"}));
    EXPECT_EQ(TextOf(R::WordSearch, Cmd::FileClose), "&Close\tCtrl+W");
    // Kept in two parts, so the one item that only the crossword has can be set between them.
    const QStringList exports{"Windows &Metafile...",
                              "Windows &Bitmap...",
                              "Windows &Enhanced Metafile...",
                              "-",
                              "P&DF...",
                              "PDF with Answer &Key...",
                              "&SVG Picture...",
                              "P&NG Picture...",
                              "-",
                              "&ipuz File..."};
    const QStringList web{"-", "&Web Page (.html)...", "Web Page without &Answers (.html)..."};
    EXPECT_EQ(TextsAround(R::WordSearch, Cmd::ExportMetafile), exports + web);
    // Only a crossword can be an Across Lite file.
    EXPECT_EQ(TextsAround(R::Crossword, Cmd::ExportMetafile),
              exports + QStringList{"Across &Lite File (.puz)..."} + web);
    EXPECT_EQ(TextOf(R::Crossword, Cmd::ExportWebPageNoAnswers), "Web Page without &Answers (.html)...");
    EXPECT_EQ(TextOf(R::Crossword, Cmd::ExportPuz), "Across &Lite File (.puz)...");
    // The word search has no such item at all, so the search comes back with an empty text.
    EXPECT_EQ(TextOf(R::WordSearch, Cmd::ExportPuz), QString());
    // Two items from index 3, the places that hold Save and Save As in the plain File menu.
    EXPECT_EQ(TextsAround(R::WordSearchEmbedded, Cmd::FileUpdate).mid(3, 2),
              (QStringList{"&Update\tCtrl+S", "Save Copy &As..."}));
    EXPECT_EQ(TextOf(R::WordSearchEmbedded, Cmd::FileUpdate), "&Update\tCtrl+S");
    EXPECT_EQ(PopupTexts(R::Crossword, "&Edit"),
              (QStringList{"&Undo\tCtrl+Z", "Re&apply\tCtrl+Y", "-", "C&opy\tCtrl+C", "Pas&te\tCtrl+V", "-",
                           "&Properties...", "&Clue List...", "&Layout...", "-", "&Design Mode", "-",
                           "Loc&k Layout"}));
    EXPECT_EQ(TextOf(R::Crossword, Cmd::EditUndo), "&Undo\tCtrl+Z");
    EXPECT_EQ(TextOf(R::Crossword, Cmd::EditReapply), "Re&apply\tCtrl+Y");
    EXPECT_EQ(TextOf(R::Crossword, Cmd::EditCopy), "C&opy\tCtrl+C");
    EXPECT_EQ(TextOf(R::Crossword, Cmd::EditPaste), "Pas&te\tCtrl+V");
    // Only the first seven items, the part up to Properties, are compared here.
    EXPECT_EQ(PopupTexts(R::WordSearch, "&Edit").mid(0, 7),
              (QStringList{"&Undo\tCtrl+Z", "Re&apply\tCtrl+Y", "-", "C&opy\tCtrl+C", "Pas&te\tCtrl+V", "-",
                           "&Properties..."}));
    EXPECT_EQ(
        PopupTexts(R::WordSearch, "&View"),
        (QStringList{"&Toolbar", "&Status Bar", "-", "Show &Answers", "Show &Clues", "Show &Grid",
                     "Show &Border", "-", "Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-", "Actual Si&ze\tCtrl+0"}));
    // One fewer than the eleven of the word search, counting the separators.
    EXPECT_EQ(PopupTexts(R::Crossword, "&View").size(), 10);
    EXPECT_EQ(PopupTexts(R::WordSearch, "&Help"),
              (QStringList{"&Contents", "-", "&About Ravelwick...", "-", "&Wizards"}));
    EXPECT_EQ(PopupTexts(R::WordSearchInPlace, "&View"),
              (QStringList{"&Toolbar", "-", "Show &Answers", "Show &Clues", "Show &Grid", "Show &Border"}));
    EXPECT_EQ(PopupTexts(R::CrosswordContext, "None"),
              (QStringList{"&Save\tCtrl+S", "Save &As...", "-", "&Print...\tCtrl+P", "-", "P&roperties..."}));
    EXPECT_EQ(PopupTexts(R::CrosswordContext, "Clues"),
              (QStringList{"Clue &List...", "Clue &Font...", "-", "Show &Clues", "-", "P&roperties..."}));
    EXPECT_EQ(PopupTexts(R::CrosswordContext, "Puzzle").first(), QStringLiteral("&Layout..."));
    EXPECT_EQ(TextOf(R::CrosswordContext, Cmd::FillBackground), "Fill &Background");
    EXPECT_EQ(TextOf(R::WordSearchContext, Cmd::DifficultyProps), "&Difficulty..");

    // An item's text holds its label and its key with a tab between: "&Save\tCtrl+S" is split into
    // "&Save" and "Ctrl+S".
    const MenuItem save{MenuItem::Kind::Command, TextOf(R::WordSearch, Cmd::FileSave), Cmd::FileSave, {}};
    EXPECT_EQ(save.Label(), QStringLiteral("&Save"));
    EXPECT_EQ(save.ShortcutText(), QStringLiteral("Ctrl+S"));
}

// The access key of a menu text: the letter after a single "&", or 0.
QChar AccessKey(const QString& text) {
    // Stops one short of the end, so a "&" in last place is never read past.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Lower case, because an access key works the same in either case: "&File" and "&find"
        // would clash.
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        // "&&" is a literal ampersand, so both characters are passed over. In "A&&B &Copy" the key
        // is c, not b.
        ++i;
    }
    return QChar();
}

// Within one menu, two items with the same access key would both wait for a second press.
void ExpectDistinctAccessKeys(const std::vector<MenuItem>& items, const QString& where) {
    // Every call has a map of its own: a letter may be used again in a submenu, since only one
    // menu listens at a time.
    QMap<QChar, QString> seen;
    for (const MenuItem& item : items) {
        // Goes into the popup first, then checks its title among its neighbours below. The path
        // grows on the way, as in "/&File/&Export", so a failure tells which menu it is in.
        if (item.kind == MenuItem::Kind::Popup)
            ExpectDistinctAccessKeys(item.items, where + QLatin1Char('/') + item.text);
        // Separators and the place of the recent files have no text of their own to check.
        if (item.kind != MenuItem::Kind::Command && item.kind != MenuItem::Kind::Popup)
            continue;
        const QChar key = AccessKey(item.text);
        if (key.isNull())
            continue;
        EXPECT_FALSE(seen.contains(key)) << where.toStdString() << ": " << item.text.toStdString() << " and "
                                         << seen.value(key).toStdString();
        // Replaces the earlier item with the same key, so a third one is reported against the
        // second.
        seen.insert(key, item.text);
    }
}

TEST(ResourceTablesTest, NoTwoItemsOfAMenuBarShareAnAccessKey) {
    // The menu bars. (The word search's Puzzle context menu has "&Design Mode" and "&Difficulty.."
    // as its given texts.)
    using R = ResourceId;
    for (R r : {R::MainFrame, R::WordSearch, R::Crossword, R::WordSearchEmbedded, R::CrosswordEmbedded,
                R::WordSearchInPlace, R::CrosswordInPlace}) {
        const int id = Id(r);
        SCOPED_TRACE(id);
        ASSERT_NE(MenuResource(id), nullptr);
        ExpectDistinctAccessKeys(*MenuResource(id), QString::number(id));
    }
}

TEST(ResourceTablesTest, AcceleratorsToolbarAndStrings) {
    const auto main = AcceleratorTable(Id(ResourceId::MainFrame));
    // The fourteen keys of the table, then Reapply, Close, the zoom, Exit, Help and Save As.
    EXPECT_EQ(main.size(), 25u);
    // Returns the command of the first entry with this key. 0 means the key is not in the table,
    // so a missing key fails the comparison with its command.
    auto find = [](const std::vector<Accelerator>& table, const QKeySequence& key) {
        for (const auto& a : table) {
            if (a.key == key)
                return a.id;
        }
        return 0;
    };
    EXPECT_EQ(find(main, QKeySequence("Ctrl+N")), Cmd::FileNew);
    EXPECT_EQ(find(main, QKeySequence("Alt+Backspace")), Cmd::EditUndo);
    EXPECT_EQ(find(main, QKeySequence("Shift+Ins")), Cmd::EditPaste);
    EXPECT_EQ(find(main, QKeySequence("Shift+F6")), Cmd::PrevPane);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+Y")), Cmd::EditReapply);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+Shift+Z")), Cmd::EditReapply);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+W")), Cmd::FileClose);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+F4")), Cmd::FileClose);
    EXPECT_EQ(find(main, QKeySequence("Ctrl++")), Cmd::ZoomIn);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+=")), Cmd::ZoomIn);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+-")), Cmd::ZoomOut);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+0")), Cmd::ZoomActual);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+Q")), Cmd::AppExit);
    EXPECT_EQ(find(main, QKeySequence("F1")), Cmd::HelpFinder);
    EXPECT_EQ(find(main, QKeySequence("Ctrl+Shift+S")), Cmd::FileSaveAs);
    // The embedded window has a command of its own on this key: it saves a copy, where the main
    // window saves under a new name.
    EXPECT_EQ(find(AcceleratorTable(Id(ResourceId::WordSearchEmbedded)), QKeySequence("Ctrl+Shift+S")),
              Cmd::FileSaveCopyAs);
    // No key of a table leads to two commands.
    for (int id :
         {Id(ResourceId::MainFrame), Id(ResourceId::WordSearchInPlace), Id(ResourceId::WordSearchEmbedded)}) {
        // Compares each pair once; for 25 keys that is 300 pairs. When two shortcuts share a key
        // in one window, Qt calls it ambiguous and runs neither command.
        const auto table = AcceleratorTable(id);
        for (size_t i = 0; i < table.size(); ++i)
            for (size_t j = i + 1; j < table.size(); ++j)
                EXPECT_NE(table[i].key, table[j].key) << id << " " << table[i].key.toString().toStdString();
    }
    // The new commands keep clear of the program's own ids and of the framework's.
    for (int id : {Cmd::EditReapply, Cmd::ZoomIn, Cmd::ZoomOut, Cmd::ZoomActual}) {
        // Both ends are shut out: 32808 is the lowest id allowed and 57343 the highest.
        EXPECT_TRUE(id > 32807 && id < 57344) << id;
        EXPECT_FALSE(CommandStringsFor(id).prompt.isEmpty()) << id;
    }
    EXPECT_EQ(find(AcceleratorTable(Id(ResourceId::WordSearchInPlace)), QKeySequence("Esc")),
              Cmd::CancelEditSrvr);
    EXPECT_EQ(find(AcceleratorTable(Id(ResourceId::WordSearchEmbedded)), QKeySequence("Ctrl+S")),
              Cmd::FileUpdate);
    // Unlike the embedded word search, the embedded crossword has no keys in its table.
    EXPECT_TRUE(AcceleratorTable(Id(ResourceId::CrosswordEmbedded)).empty());

    // The buttons from left to right, with 0 for a gap between groups.
    EXPECT_EQ(
        ToolbarResource(Id(ResourceId::MainFrame)),
        (std::vector<int>{Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave, 0, Cmd::Properties, Cmd::WordList,
                          Cmd::Layout, Cmd::LockLayout, 0, Cmd::Redo, 0, Cmd::FilePrint, Cmd::AppAbout}));
    for (int id : ToolbarResource(Id(ResourceId::MainFrame))) {
        // A gap has neither a picture nor a text to look up.
        if (id == 0)
            continue;
        SCOPED_TRACE(id);
        const QPixmap button = Pictures::ToolbarButton(id);
        // Every button picture has this one size, so a new toolbar command needs a picture 16 wide
        // and 15 high, and a tip as well.
        EXPECT_EQ(button.size(), QSize(16, 15));
        EXPECT_FALSE(CommandStringsFor(id).tip.isEmpty());
    }
    EXPECT_EQ(CommandStringsFor(Cmd::Wizards).prompt,
              QStringLiteral("Turn Wizards on or off/Enable Wizards"));
    // A command may have a prompt without a tip; this one is not on the toolbar.
    EXPECT_TRUE(CommandStringsFor(Cmd::Wizards).tip.isEmpty());
    EXPECT_EQ(CommandStringsFor(Cmd::WordList).prompt, QStringLiteral("Edit the the puzzle contents"));
    EXPECT_EQ(CommandStringsFor(Cmd::WordList).tip, QStringLiteral("Edit puzzle"));
    EXPECT_EQ(CommandStringsFor(Cmd::TipOfTheDay).prompt, QStringLiteral("Displays a Tip of the Day."));

    // The hot spot is the pixel of the cursor that counts as the mouse position, here 5 in from
    // the left and top of a 32 by 32 picture.
    EXPECT_EQ(Pictures::DesignCursor().hotSpot(), QPoint(5, 5));
    EXPECT_EQ(Pictures::DesignCursor().pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(Pictures::Icon(Id(ResourceId::MainFrame)).isNull());
    EXPECT_FALSE(Pictures::Icon(Id(ResourceId::WordSearch)).isNull());
    EXPECT_FALSE(Pictures::Icon(Id(ResourceId::Crossword)).isNull());
    EXPECT_FALSE(Pictures::Bitmap(102).isNull());
    EXPECT_FALSE(Pictures::Bitmap(103).isNull());
}

TEST(ResourceTablesTest, RecentFileMenuTexts) {
    // The list gets its own INI file in a folder that is removed at the end, so nothing is left
    // over from or for another run.
    QTemporaryDir dir;
    IniFile ini(dir.filePath("p.INI"));
    RecentFileList list(ini);
    // The file added last comes first in the list, so this one ends up at index 1 and gets the
    // number 2.
    list.Add("/home/someone/puzzles/for the class/autumn term/leaves.pzl");
    list.Add("/tmp/a&b.xwd");
    // The "&" of the name is doubled, as a single one would vanish from the menu and make b an
    // access key. The "&" before the number is a real one.
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /tmp/a&&b.xwd"));
    // With a folder given, a file inside it is shown without the folder's path.
    EXPECT_EQ(list.MenuText(0, "/tmp"), QStringLiteral("&1 a&&b.xwd"));
    // The path has 58 characters, too many for the menu. The middle is cut out and "..." put in
    // its place, while the start and the file name stay readable.
    const QString shortened = list.MenuText(1);
    EXPECT_TRUE(shortened.startsWith(QStringLiteral("&2 /home/")));
    EXPECT_TRUE(shortened.endsWith(QStringLiteral(".../leaves.pzl")));
    // The 3 is for "&2 " and the 40 is the most that the path itself may take.
    EXPECT_LE(shortened.size(), 3 + 40);
    // An index past the end of the list gives an empty text; only 0 and 1 are in use here.
    EXPECT_EQ(list.MenuText(2), QString());
}
