#pragma once
// The side-inscription files: SOEGAKI.SDT, the prepared side inscriptions,
// and SOELIST.HIS, the five used most recently. Both hold their texts in
// the line encoding of multi-line texts (a line break becomes a TAB), one
// text per line, without a header line:
//  - SOEGAKI.SDT: at most 100 texts, unquoted; an empty slot is an empty line;
//  - SOELIST.HIS: exactly five lines, most recent first, each text in double
//    quotes; an empty entry is an empty line.
// No window edits them yet; the data set carries them, and start-up writes
// the built-in ones when they are missing.

#include <QByteArray>
#include <QStringList>

#include <array>

namespace yk::catalog {

constexpr int kPreparedSideInscriptions = 100;
constexpr int kRecentSideInscriptions = 5;

// The file bytes for texts already in line encoding. Texts beyond the
// capacity are not written.
QByteArray preparedSideInscriptionsBytes(const QStringList &encodedTexts);
QByteArray recentSideInscriptionsBytes(
    const std::array<QString, kRecentSideInscriptions> &encodedTexts);

QByteArray defaultSoegakiSdt();
QByteArray defaultSoelistHis();

} // namespace yk::catalog
