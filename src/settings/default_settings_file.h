#pragma once
// The system settings a new shop starts with: the built-in NOSHI.INI.

#include <QByteArray>

namespace yk::core {

// Items 1 to 87 with a font list of two names (88 lines); the items after 87
// are absent, so the reader keeps its own defaults for them.
QByteArray defaultNoshiIni();

} // namespace yk::core
