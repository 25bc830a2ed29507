#pragma once
// The backup folder dialog (frmBackupRestoreDlg): the operator picks a volume
// and a folder (or, saving, a new folder on the desktop) and saves the whole
// set there or loads it from there. Saving, it shows the space the pictures
// need beside the space free and refuses a location that is too small.

#include "ui/backup_actions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace yk::ui {

class BackupFolderDialog : public QDialog {
    Q_OBJECT
public:
    BackupFolderDialog(BackupMode mode, BackupContext &context, QWidget *parent = nullptr);
    ~BackupFolderDialog() override;

    QString currentFolder() const { return folder_; }
    // Shows `folder` in the folder list; false (and nothing changes) when it
    // cannot be opened.
    bool openFolder(const QString &folder);

private:
    void driveChosen(int index);
    void refreshSizes();
    void desktopToggled(bool on);
    void execute();

    BackupMode mode_;
    BackupContext &context_;
    qint64 neededUnits_ = 0;
    QString folder_;
    QComboBox *drives_;
    QListWidget *folders_;
    QLabel *folderLabel_;
    QCheckBox *desktop_;
    QCheckBox *pictures_;
    QLabel *needSize_;
    QLabel *freeSize_;
    QPushButton *exec_;
};

} // namespace yk::ui
