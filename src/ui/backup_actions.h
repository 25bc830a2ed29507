#pragma once
// What the two backup windows do once the operator has chosen: the one-step
// save to or load from the stick (or the first removable volume, the
// "floppy"), and the save to or load from a chosen folder. Each asks and
// tells through the messages and returns true when it finished and the
// window may close.

#include "backup/automatic_backups.h"
#include "core/messages.h"
#include "core/settings_store.h"
#include "platform/removable_volumes.h"

#include <functional>

class QWidget;

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

enum class BackupMode { Save, Load };

// Everything the backup windows use besides their widgets. The tests give
// their own volumes, desktop and copy runner.
struct BackupContext {
    sheet::SheetDocument &document;
    core::SettingsStore &settings;
    core::Messages &messages;
    std::function<std::vector<platform::Volume>()> volumes
        = [] { return platform::mountedVolumes(); };
    QString desktopFolder; // the XDG desktop when empty
    backup::CopyRunner runCopy; // behind a progress window when empty
    // Removes the photographs no history entry uses any more; run after a
    // load that brought picture folders.
    std::function<void()> cleanPhotoFolder;
};

// "USBメモリに保管" / "フロッピーから読込" ... for the medium found or not.
QString oneStepCaption(BackupMode mode, bool mediumFound);

// The one-step save or load; `medium` is the stick found when the window
// opened ("" for none).
bool runOneStep(BackupMode mode, const QString &medium, BackupContext &context, QWidget *owner);

// The save into or the load from `location` chosen in the folder dialog.
bool saveToFolder(const QString &location, BackupContext &context, QWidget *owner);
bool loadFromFolder(const QString &location, BackupContext &context, QWidget *owner);

} // namespace yk::ui
