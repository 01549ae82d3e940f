#pragma once
// Every input that once made a fuzz target fail is kept under tests/fixtures/fuzz/TARGET and goes
// through the target's steps again, in the normal build and in the sanitizer build. A test program
// includes this once and instantiates it over the FuzzTargets() of the family it links:
//   INSTANTIATE_TEST_SUITE_P(Editor, FuzzFixtures, testing::ValuesIn(FuzzTargets()), FuzzTargetName);
#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <ostream>
#include <string>

class FuzzFixtures : public testing::TestWithParam<FuzzTarget> {};

inline void PrintTo(const FuzzTarget& target, std::ostream* os) {
    *os << target.name;
}

inline std::string FuzzTargetName(const testing::TestParamInfo<FuzzTarget>& info) {
    return info.param.name;
}

TEST_P(FuzzFixtures, SavedInputsRunClean) {
    const QDir dir(QStringLiteral(TEST_FIXTURES_DIR "/fuzz/") + QLatin1String(GetParam().name));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        GetParam().run(file.readAll());
    }
}
