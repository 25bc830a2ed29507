/*
 * Builds the bytes of SOEGAKI.SDT and SOELIST.HIS from texts already in line encoding, and the
 * built-in versions of both from the constant tables.
 */
#include "catalog/side_inscription_files.h"

#include "platform/text_file.h"

namespace yk::catalog {

namespace {

const char16_t *const kPrepared[] = {u"（財）", u"（学）", u"（医）", u"（社）", u"（宗）"};

// The most recent side inscription of a new shop, as its lines.
const char16_t *const kRecentFirstLines[] = {u"御結婚", u"  おめでとう", u"    ございます"};

} // namespace

QByteArray preparedSideInscriptionsBytes(const QStringList &encodedTexts)
{
    platform::TextFileWriter w;
    // Only the texts given are written, so fewer than 100 texts give fewer lines.
    for (qsizetype i = 0; i < encodedTexts.size() && i < kPreparedSideInscriptions; ++i)
        w.rawLine(encodedTexts[i]);
    return w.bytes();
}

QByteArray recentSideInscriptionsBytes(
    const std::array<QString, kRecentSideInscriptions> &encodedTexts)
{
    platform::TextFileWriter w;
    for (const QString &text : encodedTexts) {
        // An empty entry is written as a bare empty line, not as a quoted empty string.
        if (text.isEmpty())
            w.emptyLine();
        else
            w.quotedLine({text});
    }
    return w.bytes();
}

QByteArray defaultSoegakiSdt()
{
    QStringList texts;
    for (const char16_t *t : kPrepared)
        texts << QString::fromUtf16(t);
    return preparedSideInscriptionsBytes(texts);
}

QByteArray defaultSoelistHis()
{
    QStringList lines;
    for (const char16_t *l : kRecentFirstLines)
        lines << QString::fromUtf16(l);
    // The three lines joined with TAB make the one-line encoding of a single text; the other four
    // entries stay empty.
    return recentSideInscriptionsBytes({lines.join(u'\t'), {}, {}, {}, {}});
}

} // namespace yk::catalog
