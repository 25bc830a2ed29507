#pragma once
// A whole file's bytes, read or written in one go, for tests that look at
// or prepare a data file byte for byte.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace yk::test {

// Empty when the file cannot be read.
inline QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// False unless every byte was written.
inline bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace yk::test
