#pragma once
// Reading a file the operator named (a pattern file, a design given on the
// command line), with the reason in the program's words when it fails.

#include "platform/file_check.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace yk::platform {

// The file's bytes; nullopt with the reason in *reason when the file does
// not exist, is no plain file (a folder, a FIFO), is larger than `maxBytes`,
// or cannot be opened or read. *state, when given, tells which.
std::optional<QByteArray> readWholeFile(const QString &path, QString *reason = nullptr,
    qint64 maxBytes = kMaxTextDataBytes, FileState *state = nullptr);

} // namespace yk::platform
