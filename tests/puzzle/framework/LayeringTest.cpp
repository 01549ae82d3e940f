// The layers of the editor: the application framework knows no application (its files include
// only one another), the page layer knows only the framework, the documents know nothing of the
// embedding, exchange and application layers above them, and no two framework classes need each
// other. A class is its header and its source together.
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
// for the files of one folder of puzzle/.
std::map<QString, std::set<QString>> FolderIncludes(const QString& folder) {
    std::map<QString, std::set<QString>> includes;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    const QDir dir(QStringLiteral(TEST_SOURCE_ROOT "/puzzle/") + folder);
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

QString ClassOf(const QString& include) {
    return include.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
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
        const auto includes = FolderIncludes(QString::fromLatin1(layer.folder));
        ASSERT_GT(includes.size(), 5u) << "no files found";
        for (const auto& [name, files] : includes) {
            for (const QString& file : files) {
                const bool below = std::any_of(layer.below.begin(), layer.below.end(),
                                               [&](const QString& folder) { return file.startsWith(folder); });
                EXPECT_TRUE(below) << name.toStdString() << " includes " << file.toStdString();
            }
        }
    }
}

TEST(LayeringTest, NoTwoFrameworkClassesNeedEachOther) {
    const auto includes = FolderIncludes(QStringLiteral("framework"));
    // Depth-first search over the class graph; a class met again on the current path closes a circle.
    std::map<QString, int> state; // 1 on the path, 2 done
    QStringList path;
    std::function<void(const QString&)> visit = [&](const QString& name) {
        state[name] = 1;
        path << name;
        const auto it = includes.find(name);
        if (it != includes.end()) {
            for (const QString& file : it->second) {
                const QString next = ClassOf(file);
                if (next == name || !includes.count(next))
                    continue;
                if (state[next] == 1)
                    ADD_FAILURE() << "circle: "
                                  << (path.mid(path.indexOf(next)) << next).join(" -> ").toStdString();
                else if (state[next] == 0)
                    visit(next);
            }
        }
        path.removeLast();
        state[name] = 2;
    };
    for (const auto& entry : includes) {
        if (state[entry.first] == 0)
            visit(entry.first);
    }
}
