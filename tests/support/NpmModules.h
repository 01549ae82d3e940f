#pragma once
// npm packages for tests, installed from the npm registry into a folder of the build tree the first
// time a case needs them. The cases of a program run side by side: one installs, the others wait on
// a lock. A package that cannot be had is a test failure, never a skip.
#include "RequiredTool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// The version of package installed in folder, empty when none.
inline QString NpmVersion(const QString& folder, const QString& package) {
    QFile f(folder + "/node_modules/" + package + "/package.json");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object()["version"].toString();
}

// Installs packages ("name@version") into folder unless they are there; false after a test failure
// saying why.
inline bool InstallNpmPackages(const QString& folder, const QStringList& packages) {
    for (const testing::AssertionResult& have : {HaveTool("node", "nodejs"), HaveTool("npm", "npm")}) {
        if (!have) {
            ADD_FAILURE() << have.message();
            return false;
        }
    }
    auto installed = [&] {
        for (const QString& p : packages) {
            const qsizetype at = p.lastIndexOf('@');
            if (NpmVersion(folder, p.left(at)) != p.mid(at + 1))
                return false;
        }
        return true;
    };
    QDir().mkpath(folder);
    QLockFile lock(folder + ".lock");
    lock.setStaleLockTime(0);
    if (!lock.tryLock(280 * 1000)) {
        ADD_FAILURE() << "another test held " << folder.toStdString() << ".lock too long";
        return false;
    }
    if (installed())
        return true;
    QProcess npm;
    // The download cache in the build tree too, so that nothing outside it is written.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("npm_config_cache", folder + "/cache");
    env.insert("npm_config_update_notifier", "false");
    npm.setProcessEnvironment(env);
    npm.setProcessChannelMode(QProcess::MergedChannels);
    npm.start("npm", QStringList{"install", "--no-save", "--no-package-lock", "--no-audit", "--no-fund",
                                 "--prefix", folder} +
                         packages);
    const bool finished = npm.waitForFinished(270 * 1000);
    const QString out = QString::fromUtf8(npm.readAll());
    if (!finished || npm.exitCode() != 0 || !installed()) {
        ADD_FAILURE() << "npm could not install " << packages.join(' ').toStdString()
                      << " from the npm registry: " << out.toStdString();
        return false;
    }
    return true;
}
