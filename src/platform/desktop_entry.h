#pragma once
// Other programs the shop starts from the window, named by desktop entries
// (the freedesktop.org ".desktop" files of the applications menu).

#include <QString>
#include <QStringList>

#include <optional>

namespace yk::platform {

// The desktop entry `fileName` ("price.desktop") in the user's or the
// system's applications folders, the user's first; nullopt when there is
// none.
std::optional<QString> findDesktopEntry(const QString &fileName);

// The command line of an entry's Exec key: the program and its arguments,
// unquoted, with the field codes (%f, %U, ...) left out and "%%" as "%".
// Empty when the key is missing or cannot be parsed.
QStringList desktopEntryCommand(const QString &execValue);

// Starts the entry's program on its own (in the entry's Path folder when it
// names one); the program is not awaited and outlives this one. False when
// the entry cannot be read or its program cannot be started.
bool startDesktopEntry(const QString &path);

} // namespace yk::platform
