#pragma once
// The sections and keys of the per-user settings store, in one place.

#include <QString>

namespace yk::core::keys {

// Crash flag: "1" while the program runs, "0" after a normal exit.
inline const QString kBoot = QStringLiteral("BOOT");
inline const QString kStart = QStringLiteral("START");

// The DataFolder of the last start.
inline const QString kInstall = QStringLiteral("INSTALL");
inline const QString kFolder = QStringLiteral("FOLDER");

// Window placements, one key per window (MAIN, PLIST, ...).
inline const QString kWinpos = QStringLiteral("WINPOS");
inline const QString kMainWindow = QStringLiteral("MAIN");

// Shop-specific switches nobody edits from the program.
inline const QString kCustom = QStringLiteral("CUSTOM");
inline const QString kPrinterResetOnClear = QStringLiteral("PRTPPinit");
inline const QString kPhotoBrightness = QStringLiteral("PtBright");

// The last exit time as a day number.
inline const QString kSysspx = QStringLiteral("SYSSPX");
inline const QString kLastExit = QStringLiteral("LFR");

// Last folders of the pattern and picture import dialogs ("FLST" + kind).
inline const QString kDef = QStringLiteral("DEF");
inline const QString kPatternFolder = QStringLiteral("PTNDIR");
inline const QString kPictureFolderPrefix = QStringLiteral("FLST");

inline const QString kBackup = QStringLiteral("BACKUP");
inline const QString kBackupPictures = QStringLiteral("CHKPIC");

} // namespace yk::core::keys
