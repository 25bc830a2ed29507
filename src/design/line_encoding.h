#pragma once
// One-line form of a multi-line text (the inscription, the side inscription
// and the catalogue entries), for files that keep one value per line: a line
// break becomes a TAB.

#include <QString>

namespace yk::design {

// CR becomes TAB; every other character below U+0020 (LF and TAB included)
// is dropped, so CR LF becomes one TAB. A result that begins and ends with
// a double quote is put in one more pair, which decodeLine removes again.
QString encodeLine(const QString &text);

// Enclosing double quotes are removed first (a line of at least two
// characters that begins and ends with one); then TAB becomes CR LF and
// every other character below U+0020 is dropped.
QString decodeLine(const QString &line);

} // namespace yk::design
