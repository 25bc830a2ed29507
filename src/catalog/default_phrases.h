#pragma once
// The phrases a new shop's dictionary starts with: the built-in CSTR.DIC.

#include <QByteArray>

namespace yk::catalog {

// "CSTR DICTIONARY", the printed count 200, then 28 phrases and 172 empty
// phrase lines.
QByteArray defaultCstrDic();

} // namespace yk::catalog
