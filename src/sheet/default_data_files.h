#pragma once
// The data files the program carries a built-in copy of. Start-up writes a
// copy of each one that is missing from the DataFolder, byte for byte, and
// never touches one that exists.

#include "core/app_paths.h"
#include "core/messages.h"

#include <QByteArray>
#include <QStringList>

namespace yk::sheet {

// The ten names in the order start-up checks them: CSTR.DIC, NOSHI.INI,
// NOSHI.DEF, PAPER.SDT, OMOTE.SDT, paper.his, omote.his, SOEGAKI.SDT,
// SOELIST.HIS, BUNS.SDT.
const QStringList &defaultDataFileNames();

// The built-in content of one of those files (Shift-JIS, CR LF); empty for
// any other name.
QByteArray defaultFileContent(const QString &name);

// Writes every missing file from its built-in copy, in the order above. An
// existing file, even an empty one, is left alone. A file that cannot be
// written is skipped (the reader of that file copes with its absence) and
// named in the answer, one line each with the reason.
// The factory external-character font EUDC.TTE follows (external_characters.h),
// then the list of condolence inscriptions (condolence_ink.h).
QStringList restoreMissingDataFiles(const core::AppPaths &paths);

// The same, telling the files that could not be written (a read-only data
// folder, a full disk) in one message.
void restoreMissingDataFiles(const core::AppPaths &paths, core::Messages &messages);

} // namespace yk::sheet
