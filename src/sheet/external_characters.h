#pragma once
// The shop's external characters for a run: the factory EUDC.TTE written
// into a data folder that lacks one, the font taken up at start-up, and
// "外字登録", which registers the data folder's font for the program and
// the user's desktop.
//
// The font in use is the registered copy in the program's font folder when
// there is one (as Windows uses its registered end-user-defined characters),
// otherwise the data folder's EUDC.TTE.

#include "core/app_paths.h"
#include "core/messages.h"
#include "platform/external_characters.h"

namespace yk::sheet {

inline const QString kExternalFontFile = QStringLiteral("EUDC.TTE");
inline const QString kExternalFontCompanion = QStringLiteral("EUDC.EUF");

// Writes the program's factory EUDC.TTE into the data folder when it has
// none; an existing file is never touched. False with the reason when the
// copy could not be written.
bool restoreFactoryExternalFont(const core::AppPaths &paths, QString *error = nullptr);

// Takes up the font (see above) for the whole program. A missing or damaged
// font is told and the program goes on without external characters.
platform::ExternalFontState startExternalCharacters(const core::AppPaths &paths,
    core::Messages &messages,
    const QString &registeredFolder = platform::registeredExternalFontFolder());

// "外字登録": copies the data folder's EUDC.TTE (and EUDC.EUF when there is
// one) into the registered folder, after asking before it overwrites, and
// takes the new font up at once. True when the new font is in use; every
// outcome has been told.
bool registerExternalCharacters(const core::AppPaths &paths, core::Messages &messages,
    const QString &registeredFolder = platform::registeredExternalFontFolder());

} // namespace yk::sheet
