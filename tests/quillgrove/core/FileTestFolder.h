/*
 * Moves the process into a temporary directory for the length of a test and puts the old working
 * directory and XDG_CONFIG_HOME back afterwards. The helpers resolve names through PathOf against
 * that directory, not the current one, so they still find their files if a test changes directory.
 */
#pragma once
// Each file test works in a fresh folder of its own: the working directory, with the settings
// folder of the generator below it in config/quillgrove ($XDG_CONFIG_HOME is config).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class FileTestFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        previousConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", PathOf(QStringLiteral("config")).toLocal8Bit());
    }
    void TearDown() override {
        // A variable that was unset must be unset again; writing back the empty bytes would leave
        // it set but empty.
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", previousConfig_);
        else
            qunsetenv("XDG_CONFIG_HOME");
        // Leave the folder before dir_ is destroyed, since its destructor removes it.
        QDir::setCurrent(previous_);
    }

    QString PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(PathOf(name)).path()));
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray ReadFile(const QString& name) const {
        QFile file(PathOf(name));
        // A file that cannot be opened reads like an empty one; Exists tells a missing file apart.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    bool Exists(const QString& name) const { return QFile::exists(PathOf(name)); }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool hadConfig_ = false;
    QByteArray previousConfig_;
};
