#pragma once
// What the command line asks of a start: an OLE start ("Embedding" or "Automation" after "/" or
// "-", compared case-sensitively) or a document to open. Without either switch the whole tail, any
// other switches included, is one document path; surrounding double quotes are removed.
#include <QString>
#include <QStringList>

struct CommandLineInfo {
    bool embedding = false;
    bool automation = false;
    QString fileName; // as given (quotes removed); empty when none

    bool OleStart() const { return embedding || automation; }

    // tail: all text after the program name.
    static CommandLineInfo Parse(const QString& tail);
    // The tail the way a shell passed it: the arguments joined by single blanks.
    static QString TailOf(const QStringList& arguments);
};
