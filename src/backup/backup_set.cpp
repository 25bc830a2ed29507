#include "backup/backup_set.h"

namespace yk::backup {

BackupSet selectBackupSet(BackupKind kind)
{
    const bool history = kind == BackupKind::Full;
    const QString none;
    BackupSet set;
    set.dataFiles = {
        QStringLiteral("NOSHI.INI"),
        QStringLiteral("NOSHI.DEF"),
        QStringLiteral("PAPER.SDT"),
        QStringLiteral("OMOTE.SDT"),
        QStringLiteral("omote.his"),
        QStringLiteral("NOSHIPIC.LST"),
        QStringLiteral("CSTR.DIC"),
        history ? QStringLiteral("NOSHI.HIS") : none,
        QStringLiteral("PATTERN.DAT"),
        QStringLiteral("paper.his"),
        QStringLiteral("SOEGAKI.SDT"),
        QStringLiteral("SOELIST.HIS"),
        QStringLiteral("BUNS.SDT"),
    };
    set.pictureFiles
        = {history ? QStringLiteral("NOSHIHIS.PCX") : none, QStringLiteral("NOSHIPAT.PCX")};
    // The photographs belong to the history; Pattern (exchange files the
    // operator keeps elsewhere too) is not part of a backup.
    set.pictureFolders = {history ? QStringLiteral("NPICT") : none, QStringLiteral("Bkgd"),
        QStringLiteral("Musubi"), QStringLiteral("Template"), QStringLiteral("Logo"),
        QStringLiteral("Frame")};
    return set;
}

} // namespace yk::backup
