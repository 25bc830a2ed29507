#pragma once
// NOSHI.INI, the file AppSettings is kept in: Shift-JIS, one item per line,
// 92 items in a fixed order after the header "NOSHI CUSTOM SETTING".
//
// Older files end earlier: everything after the end keeps the value of a
// fresh AppSettings. The file also carries the inks of the
// current sheet's texts (DesignInks); they are written for older readers
// but never read back, since the sheet's own record supersedes them.

#include "core/app_settings.h"
#include "core/messages.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace yk::core {

inline const QString &settingsFileName()
{
    static const QString name = QStringLiteral("NOSHI.INI");
    return name;
}

// The ink indexes (0..4) of the current sheet's texts, as the file carries them.
struct DesignInks {
    int omote = 0;
    int names = 0;
    int address = 0;
    int company = 0;
    int title = 0;
    int furigana = 0;
    int soe = 0;
    int free = 0;
};

// The file's bytes for these settings: all 92 items.
QByteArray settingsFileBytes(const AppSettings &settings, const DesignInks &inks);

// Settings from the file's bytes; nullopt when the header is wrong. A number
// item that holds no number keeps its value of a fresh AppSettings; one out
// of its range is held to it or keeps the fresh value (core/setting_ranges.h);
// the "背景なし印刷" option always ends hidden.
// Printer names are taken as read (see validatePrinterNames).
std::optional<AppSettings> parseSettingsFile(const QByteArray &bytes);

enum class SettingsLoad {
    Read, // the file was read (maybe only its first items)
    Missing, // no file: the fresh settings stand
    Damaged, // reported to the operator; the fresh settings stand
};

// Reads the settings file into `settings`, which starts afresh in every
// case. A damaged or unreadable file is reported as "ファイル異常".
SettingsLoad loadSettings(const QString &path, AppSettings &settings, Messages &messages);

// Replaces the settings file (atomically: a failed write leaves the old file
// whole). A failure is reported to the operator and returns false.
bool saveSettings(
    const QString &path, const AppSettings &settings, const DesignInks &inks, Messages &messages);

} // namespace yk::core
