#pragma once
// The settings save/load window (frmBackupRestore), opened from the system
// settings dialog: one step to the stick labelled "DUVA" (or the first
// removable volume), a way to the folder dialog, and the switch of the daily
// automatic backup.

#include "ui/backup_actions.h"

#include <QDialog>

class QCheckBox;

namespace yk::ui {

class BackupRestoreDialog : public QDialog {
    Q_OBJECT
public:
    BackupRestoreDialog(BackupMode mode, BackupContext &context, QWidget *parent = nullptr);
    ~BackupRestoreDialog() override;

private:
    void openFolderDialog();
    void runOneStepHere();
    void closeApplying();

    BackupMode mode_;
    BackupContext &context_;
    QString medium_;
    QCheckBox *auto_;
};

// Opens the window modally over parent. The system settings dialog shows its
// controls from the settings again afterwards (a load may have changed them)
// and writes NOSHI.INI as it does for its own changes.
void runBackupDialog(QWidget *parent, BackupMode mode, BackupContext &context);
void runBackupDialog(QWidget *parent, BackupMode mode, sheet::SheetDocument &document,
    core::SettingsStore &settings, core::Messages &messages);

} // namespace yk::ui
