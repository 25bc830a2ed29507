#pragma once
// The user's own folders the program refers to, without a trailing "/".

#include <QString>

namespace yk::platform {

// The program's configuration folder ($XDG_CONFIG_HOME/Yuzorine): the
// settings file lives here, and the shop's shortcut to its card program.
QString windowsFolder();

// The user's desktop folder.
QString desktopFolder();

} // namespace yk::platform
