#pragma once
// Reads one stream of a compound file with an independent reader (python3-olefile), so tests can
// check that what we write opens in a reader we did not write.
#include <QByteArray>
#include <QString>
#include <optional>

// The stream's bytes, or nothing with the reason in *whyNot; a reason that starts with "skip:"
// means the reader is not installed here.
std::optional<QByteArray> ReadStreamWithOlefile(const QString& path, const QString& stream, QString* whyNot);
