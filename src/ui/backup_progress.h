#pragma once
// A long copy (the automatic backups, a backup to a stick) runs on a worker
// thread while a small window says what is happening; the program's windows
// go on painting. Nothing the job does may touch a widget or a message box.

#include "backup/automatic_backups.h"

class QWidget;

namespace yk::core {
class SettingsStore;
}

namespace yk::ui {

backup::CopyResult runCopyWithProgress(const backup::ProgressTexts &texts,
    const std::function<backup::CopyResult()> &job, QWidget *owner = nullptr);

// The automatic backups as the program takes them: the last exit from the
// per-user store, the system's clock and volumes, the copies behind the
// progress window.
backup::AutomaticBackupEnvironment automaticBackupEnvironment(const core::SettingsStore &store);

} // namespace yk::ui
