#pragma once
// The design a new shop starts with: the built-in NOSHI.DEF, one version-3
// design record of 96 lines.

#include <QByteArray>

namespace yk::design {

QByteArray defaultNoshiDef();

} // namespace yk::design
