#pragma once
// Reads one stream of a compound file with an independent reader (python3-olefile), so tests can
// check that what we write opens in a reader we did not write.
#include <QByteArray>
#include <QString>
#include <optional>

// The stream's bytes, or nothing with the reason in *whyNot (which names the Debian package to
// install when the reader is missing: ./run installs it, so a test fails rather than skips).
std::optional<QByteArray> ReadStreamWithOlefile(const QString& path, const QString& stream, QString* whyNot);
