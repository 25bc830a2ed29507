#pragma once
// A scratch folder of the process for the readers that only take a path.
// It lives in memory (/dev/shm where there is one) and goes with the process.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace yk::fuzz {

// The process's scratch folder, emptied of what the last input left there.
QString freshScratchFolder();
// Writes the bytes as `name` in a fresh scratch folder; the file's path.
QString scratchFile(const QString &name, const std::uint8_t *data, std::size_t size);

QByteArray toBytes(const std::uint8_t *data, std::size_t size);

} // namespace yk::fuzz
