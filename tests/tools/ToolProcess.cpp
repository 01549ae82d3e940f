/*
 * Runs the tool once per call with the test's temporary folder as its working directory, so
 * relative names in the arguments and names given to ReadFile or WriteFile meet in the same place.
 * Run blocks until the process ends and returns its exit code and both output streams, which
 * OneLine and JsonOf then examine. Problems are reported to Google Test on the spot and the caller
 * goes on, with a default or empty value where one is returned.
 */
#include "ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>

ToolRun ToolTest::Run(const QStringList& args, const QProcessEnvironment& env, int timeoutMs) {
    QProcess p;
    p.setProgram(QStringLiteral(PUZZLETOOL_PATH));
    p.setArguments(args);
    p.setWorkingDirectory(dir_.path());
    p.setProcessEnvironment(env);
    p.start();
    ToolRun run;
    // Also false when the program could not be started; either way the returned run keeps exit
    // code -1 and empty output.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed process to end, so p is not destroyed while it still runs.
        p.waitForFinished();
        ADD_FAILURE() << "puzzletool did not finish: " << args.join(' ').toStdString();
        return run;
    }
    // A crash has no meaningful exit code, so it becomes -1, which no test can mistake for success
    // or a refusal's 2.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

QString ToolTest::Path(const QString& name) const {
    return QDir(dir_.path()).filePath(name);
}

bool ToolTest::Exists(const QString& name) const {
    return QFile::exists(Path(name));
}

QByteArray ToolTest::ReadFile(const QString& name) const {
    QFile f(Path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void ToolTest::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    // A fatal failure here returns from WriteFile only; the calling test continues.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

::testing::AssertionResult OneLine(const ToolRun& run) {
    const QByteArray e = run.err;
    if (e.isEmpty())
        return ::testing::AssertionFailure() << "nothing on standard error";
    // Both checks are needed: "a\nb" has one newline but not at the end, and "a\nb\n" ends well
    // but has two.
    if (!e.endsWith('\n') || e.count('\n') != 1)
        return ::testing::AssertionFailure() << "not one line: " << e.toStdString();
    if (!e.startsWith("puzzletool: "))
        return ::testing::AssertionFailure() << "not the tool's line: " << e.toStdString();
    return ::testing::AssertionSuccess();
}

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QJsonObject JsonOf(const ToolRun& run) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    // These checks do not stop the test: output that is not an object yields an empty QJsonObject,
    // whose lookups then give defaults such as 0 or "".
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << run.out.toStdString();
    EXPECT_TRUE(doc.isObject());
    return doc.object();
}

QString ColumnOf(const QStringList& rows, int c) {
    QString out;
    for (const QString& r : rows)
        out.append(r.at(c));
    return out;
}

QStringList StringsOf(const QJsonValue& v) {
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out.append(e.toString());
    return out;
}
