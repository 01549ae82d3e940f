#pragma once
// Runs the built puzzletool as a process, in a folder of its own, and keeps what it printed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QString Err() const { return QString::fromUtf8(err); }
    QString Out() const { return QString::fromUtf8(out); }
};

// A test with a fresh working folder for the tool's files.
class ToolTest : public ::testing::Test {
protected:
    // Runs the tool with args in the test's folder; a run that takes longer than timeoutMs is a
    // test failure.
    ToolRun Run(const QStringList& args,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                int timeoutMs = 60000);
    // A path in the test's folder.
    QString Path(const QString& name) const;
    bool Exists(const QString& name) const;
    QByteArray ReadFile(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir dir_;
};

// Readable values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// The standard error line a refusal gives: exactly one line.
::testing::AssertionResult OneLine(const ToolRun& run);

// The JSON object the tool printed; a test failure when it is not one.
class QJsonObject;
QJsonObject JsonOf(const ToolRun& run);
// Column c of grid rows (top to bottom).
QString ColumnOf(const QStringList& rows, int c);
QStringList StringsOf(const class QJsonValue& v);
