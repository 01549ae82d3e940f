#pragma once
// The fixed texts of the main window's small message forms: caption, bold text, buttons in order.
#include "core/GeneratorHost.h"

#include <QString>
#include <QStringList>

struct MessageFormContent {
    QString caption;
    QString text;
    QStringList buttons; // captions with their access keys, left to right

    static MessageFormContent For(MessageForm form);
};
