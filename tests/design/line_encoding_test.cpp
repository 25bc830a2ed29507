#include "design/line_encoding.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace yk::design;

TEST(LineEncoding, EncodesLineBreaksAsTabs)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("御祝\r\n山田"), QStringLiteral("御祝\t山田")},
        {QStringLiteral("a\nb"), QStringLiteral("ab")}, // LF alone is dropped
        {QStringLiteral("a\rb"), QStringLiteral("a\tb")}, // CR alone still breaks
        {QStringLiteral("a\tb\x01"), QStringLiteral("ab")}, // other controls dropped
        {QStringLiteral("\r\n寿\r\n"), QStringLiteral("\t寿\t")},
        {QString(), QString()},
    };
    for (const auto &[text, line] : cases)
        EXPECT_EQ(encodeLine(text), line) << text.toStdString();
}

TEST(LineEncoding, DecodesTabsAndEnclosingQuotes)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("御祝\t山田"), QStringLiteral("御祝\r\n山田")},
        {QStringLiteral("\"寿\""), QStringLiteral("寿")},
        {QStringLiteral("\""), QStringLiteral("\"")}, // one quote alone stays
        {QStringLiteral("\"\""), QString()},
        {QStringLiteral("\"寿"), QStringLiteral("\"寿")},
        {QStringLiteral("\"a\tb\""), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\x02\x1f"
                        "b"),
            QStringLiteral("ab")},
    };
    for (const auto &[line, text] : cases)
        EXPECT_EQ(decodeLine(line), text) << line.toStdString();
}

// Whatever a text is made of, decoding its encoded form gives it back (line
// breaks as CR LF, the only line break the texts hold).
TEST(LineEncoding, TextsSurviveTheRoundTrip)
{
    const QStringList texts = {
        QStringLiteral("\"寿\""),
        QStringLiteral("\"\""),
        QStringLiteral("\"御祝\r\n山田\""),
        QStringLiteral("\"\"寿\"\""),
        QStringLiteral("\""),
        QStringLiteral("\"寿"),
        QStringLiteral("寿\""),
        QStringLiteral("御祝\r\n\"山田\""),
        QStringLiteral("内祝"),
        QString(),
    };
    for (const QString &text : texts)
        EXPECT_EQ(decodeLine(encodeLine(text)), text) << text.toStdString();
    EXPECT_EQ(encodeLine(QStringLiteral("\"寿\"")), QStringLiteral("\"\"寿\"\""));
}
