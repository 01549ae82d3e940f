// The application framework knows no application: its files include only one another, and no two
// of its classes need each other. A class is its header and its source together.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
const QString kFramework = QStringLiteral(TEST_SOURCE_ROOT "/puzzle/framework");

// Class name (file name without extension) -> the project files it includes ("page/CPageDocument.h").
std::map<QString, std::set<QString>> FrameworkIncludes() {
    std::map<QString, std::set<QString>> includes;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    const QDir dir(kFramework);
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

TEST(LayeringTest, TheFrameworkIncludesNothingAboveIt) {
    const auto includes = FrameworkIncludes();
    ASSERT_GT(includes.size(), 10u) << "no framework files found in " << kFramework.toStdString();
    for (const auto& [name, files] : includes) {
        for (const QString& file : files) {
            EXPECT_TRUE(file.startsWith(QStringLiteral("framework/")))
                << name.toStdString() << " includes " << file.toStdString();
        }
    }
}

TEST(LayeringTest, NoTwoFrameworkClassesNeedEachOther) {
    const auto includes = FrameworkIncludes();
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
