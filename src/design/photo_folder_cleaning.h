#pragma once
// The housekeeping of the photograph folder NPICT: a photograph stays while
// the current design, a print history entry or a pattern names it.

#include <QString>
#include <QStringList>

namespace yk::design {

// The photo file names (record line 61) of a store of design records whose
// entries have `linesBefore` framing lines before each record (1 for
// NOSHI.HIS, 2 for PATTERN.DAT), dead entries included. A missing store
// names nothing; false when the store exists but cannot be read.
bool collectRecordPhotos(const QString &storePath, int linesBefore, QStringList &names);

// Deletes every *.jpg of NPICT that neither the current design's photo nor
// an entry of NOSHI.HIS or PATTERN.DAT names (exact comparison). When one of
// the stores cannot be read nothing is deleted: a photograph it names could
// not be told from one nobody names.
void cleanPhotoFolder(const QString &dataFolder, const QString &currentPhotoFile);

} // namespace yk::design
