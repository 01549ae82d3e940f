#pragma once
// The tools that the tests run are installed by ./run, so a missing one is never a reason to skip:
// the test fails and names the Debian package that brings it.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

// Success when program is on PATH, else a failure naming its package.
inline testing::AssertionResult HaveTool(const char* program, const char* package) {
    if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << program << " is not installed: install the Debian package "
                                       << package << " (./run test installs it)";
}

// Success when path (a data file or folder a tool needs) exists, else a failure naming its package.
inline testing::AssertionResult HaveFile(const char* path, const char* package) {
    if (QFileInfo::exists(QString::fromLatin1(path)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << path << " is missing: install the Debian package " << package << " (./run test installs it)";
}
