#pragma once
// The real "puzzle -Embedding" driven by the reference container's protocol client: a scripted
// container for tests. Events are kept in arrival order; WaitForEvent serves them one by one.
#include "EmbedClient.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

class ServerProcess {
public:
    // extra: environment settings for the server (DISPLAY, QT_QPA_PLATFORM...).
    explicit ServerProcess(const QProcessEnvironment& extra = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains("QT_QPA_PLATFORM"))
            env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", config.path());
        for (const QString& key : extra.keys())
            env.insert(key, extra.value(key));
        QObject::connect(&client, &EmbedClient::Event,
                         [this](const EmbedMessage& e) { events.push_back(e); });
        QObject::connect(&client, &EmbedClient::Lost, [this](const QString& why) { lost << why; });
        started = client.Start(PUZZLE_PATH, env);
    }

    EmbedMessage Request(const QString& name, QJsonObject fields = {},
                         std::vector<std::pair<QString, QByteArray>> parts = {}) {
        return client.Request(name, std::move(fields), std::move(parts));
    }
    // Creates an object; its reply.
    EmbedMessage Create(const char* type, const char* format = "svg") {
        return Request("create", {{"type", type}, {"format", format}});
    }
    EmbedMessage Load(const char* type, const QByteArray& native, const char* format = "svg") {
        return Request("load", {{"type", type}, {"format", format}}, {{"native", native}});
    }
    static int ObjectOf(const EmbedMessage& m) { return int(m.Integer("object")); }
    static QSize ExtentOf(const EmbedMessage& m) {
        const QJsonObject e = m.header.value("extent").toObject();
        return QSize(e.value("width").toInt(), e.value("height").toInt());
    }

    // The next event of that name (for that object when given), waiting for it up to msecs;
    // events of other names before it are dropped.
    std::optional<EmbedMessage> WaitForEvent(const QString& name, int object = 0, int msecs = 10000) {
        QDeadlineTimer deadline(msecs);
        for (;;) {
            while (!events.empty()) {
                EmbedMessage e = events.front();
                events.pop_front();
                if (e.String("event") == name && (object == 0 || ObjectOf(e) == object))
                    return e;
            }
            if (deadline.hasExpired() || !client.IsRunning())
                return std::nullopt;
            // A round trip makes the server pass everything it queued before.
            client.Request("hello", {}, {}, 5000);
            if (events.empty())
                QThread::msleep(20);
        }
    }

    QTemporaryDir config;
    EmbedClient client;
    std::deque<EmbedMessage> events;
    QStringList lost;
    bool started = false;
};
