#pragma once
// Condolence inscriptions go out in light ink by custom. The inscriptions
// that count as such are kept in USUZUMI.LST in the data folder, one a line
// (Shift-JIS, CR LF; a line starting with ";" is a remark), so the shop can
// add its own; the file is written with the usual ones when it is missing.
// Whether "印刷" offers light ink for them is the operator's choice, kept in
// the per-user settings.

#include "core/app_paths.h"
#include "core/settings_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace yk::sheet {

const QString &condolenceListFileName(); // USUZUMI.LST

// The inscriptions a new list holds.
const QStringList &defaultCondolenceInscriptions();
// The bytes of a new list: a remark line, then the inscriptions.
QByteArray defaultCondolenceListContent();

// Writes the list from the defaults when the file is missing (start-up does,
// with the other data files); an existing file is left alone.
void restoreCondolenceList(const core::AppPaths &paths);

// The inscriptions of the shop's list, written first from the defaults when
// the file is missing. A file that cannot be written or read gives the
// defaults, so the question is still asked.
QStringList readCondolenceList(const core::AppPaths &paths);

// The inscription is one of the list, blanks (half- and full-width, line
// breaks) anywhere in either ignored: "御 霊 前" is "御霊前".
bool isCondolenceInscription(const QString &inscription, const QStringList &list);

// Whether "印刷" asks about light ink for a condolence inscription; on
// unless the operator turned it off.
bool asksLightInkForCondolences(const core::SettingsStore &store);
void setAsksLightInkForCondolences(core::SettingsStore &store, bool ask);

} // namespace yk::sheet
