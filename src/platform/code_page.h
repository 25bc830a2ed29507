#pragma once
// Shift-JIS, code page 932, as the data files and the text measurement know
// it: glibc iconv's CP932 maps the NEC and IBM extensions (㈱ 髙 﨑) the way
// the shop's older data has them.

#include <QByteArray>
#include <QString>

#include <optional>

namespace yk::platform {

// Encodes to CP932. A character outside the code page becomes "?" (one byte
// per unmappable character), the way the older program wrote such text.
QByteArray toSjis(const QString &text);

// Decodes CP932. Bytes that are not valid CP932 become U+FFFD each, so a
// damaged file still reads line by line.
QString fromSjis(const QByteArray &bytes);

// Decodes UTF-8 (a leading byte-order mark dropped); nullopt when the bytes
// are not valid UTF-8 throughout.
std::optional<QString> fromUtf8Strict(const QByteArray &bytes);

// How many bytes the character takes in CP932: 1 for ASCII and half-width
// katakana, 2 otherwise. A character outside the code page counts as 2.
int sjisByteCount(char32_t ch);

// The byte length of the text in CP932, by the rule above.
int sjisLength(const QString &text);

// True when every character of the text exists in CP932.
bool isSjisEncodable(const QString &text);

// The user-defined area (外字) of CP932: lead bytes F0 to F9, trail bytes 40
// to 7E and 80 to FC, 1880 codes that map in code order onto the Private Use
// Area from U+E000 (F040 is U+E000, F07E U+E03E, F080 U+E03F, F9FC U+E757),
// as Windows maps them. What each code looks like is the shop's
// external-character font's business.
constexpr int kUserDefinedCodes = 1880;
// The character of a code of the area; 0 for a code outside it or one that
// is no character (trail byte 7F or above FC).
char32_t userDefinedChar(unsigned code);
// The code of a character of the area; 0 for any other character.
unsigned userDefinedCode(char32_t ch);

} // namespace yk::platform
