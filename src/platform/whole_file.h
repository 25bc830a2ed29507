#pragma once
// Reading a file the operator named (a pattern file, a design given on the
// command line), with the reason in the program's words when it fails.

#include <QByteArray>
#include <QString>

#include <optional>

namespace yk::platform {

// The file's bytes; nullopt with the reason in *reason when the file does
// not exist, is a folder, or cannot be opened or read.
std::optional<QByteArray> readWholeFile(const QString &path, QString *reason = nullptr);

} // namespace yk::platform
