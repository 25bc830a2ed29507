#pragma once
// Splits a data file's bytes into its lines, checking the line ends: every
// line must end in CR LF, with no bare CR or LF anywhere.

#include "platform/code_page.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

namespace yk::test {

inline QStringList crLfLines(const QByteArray &bytes)
{
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << "last line without CR LF";
    QList<QByteArray> parts = bytes.split('\n');
    parts.removeLast(); // after the final LF
    QStringList lines;
    for (QByteArray &p : parts) {
        EXPECT_TRUE(p.endsWith('\r')) << "bare LF after: " << p.toStdString();
        p.chop(1);
        EXPECT_FALSE(p.contains('\r')) << "bare CR in: " << p.toStdString();
        lines << platform::fromSjis(p);
    }
    return lines;
}

} // namespace yk::test
