// The layers of the editor: the application framework knows no application (its files include
// only one another), the page layer knows only the framework, the documents know nothing of the
// embedding, exchange and application layers above them, and no two classes of either program need
// each other. A class is its header and its source together.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// Class name (file name without extension) -> the project files it includes ("page/CPageDocument.h"),
// for the files of one folder.
std::map<QString, std::set<QString>> FolderIncludes(const QDir& dir) {
    std::map<QString, std::set<QString>> includes;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (const QString& name : dir.entryList({"*.h", "*.cpp"}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << name.toStdString();
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        std::set<QString>& mine = includes[name.section(QLatin1Char('.'), 0, 0)];
        for (auto it = include.globalMatch(text); it.hasNext();)
            mine.insert(it.next().captured(1));
    }
    return includes;
}

} // namespace

TEST(LayeringTest, LowerLayersIncludeNothingAboveThem) {
    struct Layer {
        const char* folder;
        QStringList below; // the folders its files may include, its own among them
    };
    const Layer layers[] = {
        {"framework", {"framework/"}},
        {"page", {"page/", "framework/"}},
        // The documents and their views reach Copy, dragging and the exchange files only through
        // what start-up installs.
        {"wordsearch", {"wordsearch/", "page/", "framework/", "res/"}},
        {"crossword", {"crossword/", "page/", "framework/", "res/"}},
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.folder);
        const auto includes =
            FolderIncludes(QDir(QStringLiteral(TEST_SOURCE_ROOT "/puzzle/") + QLatin1String(layer.folder)));
        ASSERT_GT(includes.size(), 5u) << "no files found";
        for (const auto& [name, files] : includes) {
            for (const QString& file : files) {
                const bool below =
                    std::any_of(layer.below.begin(), layer.below.end(),
                                [&](const QString& folder) { return file.startsWith(folder); });
                EXPECT_TRUE(below) << name.toStdString() << " includes " << file.toStdString();
            }
        }
    }
}

// The word search document is its own model, as its file's fields are its members: it owns its
// drawer, which reads them. (The crossword's drawer reads the grid, a class of its own.)
static bool OwnDrawer(const QString& from, const QString& to) {
    return from == QLatin1String("wordsearch/CPuzzleDrawer") && to == QLatin1String("wordsearch/CPuzzleDoc");
}

TEST(LayeringTest, NoTwoClassesNeedEachOther) {
    struct Program {
        const char* root; // where the folders are, as their includes name them
        QStringList folders;
    };
    const Program programs[] = {
        {"puzzle",
         {"framework", "page", "wordsearch", "crossword", "exchange", "embed", "web", "app", "res"}},
        {"quillgrove", {"core", "ui", "print"}},
    };
    for (const Program& program : programs) {
        SCOPED_TRACE(program.root);
        // "page/PainterFont" -> the classes it includes, named the same way.
        std::map<QString, std::set<QString>> includes;
        for (const QString& folder : program.folders) {
            const QDir dir(QStringLiteral(TEST_SOURCE_ROOT "/") + QLatin1String(program.root) +
                           QLatin1Char('/') + folder);
            for (const auto& [name, files] : FolderIncludes(dir)) {
                std::set<QString>& mine = includes[folder + QLatin1Char('/') + name];
                for (const QString& file : files)
                    mine.insert(file.section(QLatin1Char('.'), 0, 0));
            }
        }
        ASSERT_GT(includes.size(), 20u) << "no files found";
        // Depth-first search over the class graph; a class met again on the current path closes a
        // circle.
        std::map<QString, int> state; // 1 on the path, 2 done
        QStringList path;
        std::function<void(const QString&)> visit = [&](const QString& name) {
            state[name] = 1;
            path << name;
            for (const QString& next : includes[name]) {
                if (next == name || !includes.count(next) || OwnDrawer(name, next))
                    continue;
                if (state[next] == 1)
                    ADD_FAILURE() << "circle: "
                                  << (path.mid(path.indexOf(next)) << next).join(" -> ").toStdString();
                else if (state[next] == 0)
                    visit(next);
            }
            path.removeLast();
            state[name] = 2;
        };
        for (const auto& entry : includes) {
            if (state[entry.first] == 0)
                visit(entry.first);
        }
    }
}
