#pragma once
// Each file test works in a fresh folder of its own, which is also the working directory where
// the generator looks for its settings files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class FileTestFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QString PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray ReadFile(const QString& name) const {
        QFile file(PathOf(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    bool Exists(const QString& name) const { return QFile::exists(PathOf(name)); }

private:
    QTemporaryDir dir_;
    QString previous_;
};
