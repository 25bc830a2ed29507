/*
 * The first backup window: a one-step save or load on the medium found when the window opened, a
 * way into the folder dialog, and the automatic-backup switch. Both actions close with reject, so
 * a change to the switch is dropped; only Close writes it into the settings and accepts. The
 * second runBackupDialog builds the context from the document, adding a cleaner that passes the
 * data folder and the design's photo file to design::cleanPhotoFolder.
 */
#include "ui/backup_restore_dialog.h"

#include "design/photo_folder_cleaning.h"
#include "sheet/sheet_document.h"
#include "ui/accessible_names.h"
#include "ui/backup_folder_dialog.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

namespace {
const QString kPlacementKey = QStringLiteral("BACKUP");
}

BackupRestoreDialog::BackupRestoreDialog(BackupMode mode, BackupContext &context, QWidget *parent)
    : QDialog(parent)
    , mode_(mode)
    , context_(context)
{
    const bool saving = mode == BackupMode::Save;
    setObjectName(QStringLiteral("frmBackupRestore"));
    setWindowTitle(saving ? QStringLiteral("設定保存") : QStringLiteral("設定読込"));
    // The stick is looked for once; the captions tell where the one step goes.
    medium_ = platform::findBackupMedium(context_.volumes());

    auto *message = new QLabel(saving ? QStringLiteral("各種設定を保管します。\r\n"
                                                       "保管する場所を選択してください。")
                                      : QStringLiteral("各種設定を読込ます。\r\n"
                                                       "読込する場所を選択してください。"),
        this);
    message->setObjectName(QStringLiteral("lblMsg"));
    auto *inter = makeButton(this, QStringLiteral("cmdInter"),
        saving ? QStringLiteral("場所を指定して保管") : QStringLiteral("場所を指定して読込"));
    auto *outer
        = makeButton(this, QStringLiteral("cmdOuter"), oneStepCaption(mode, !medium_.isEmpty()));
    outer->setDefault(true);
    auto_ = makeCheck(this, QStringLiteral("chkAuto"), QStringLiteral("自動保存を使う"));
    // The box shows the opposite of autoBackupOff, and Close writes it back the same way.
    auto_->setChecked(!context_.document.data().settings.autoBackupOff);
    auto *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("閉じる"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(message);
    auto *choices = new QHBoxLayout;
    choices->addWidget(outer);
    choices->addWidget(inter);
    layout->addLayout(choices);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(auto_);
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(inter, &QPushButton::clicked, this, &BackupRestoreDialog::openFolderDialog);
    connect(outer, &QPushButton::clicked, this, &BackupRestoreDialog::runOneStepHere);
    connect(close, &QPushButton::clicked, this, &BackupRestoreDialog::closeApplying);

    restoreWindowPlacement(context_.settings, kPlacementKey, this);
    nameControlsForAccessibility(this);
}

BackupRestoreDialog::~BackupRestoreDialog()
{
    saveWindowPlacement(context_.settings, kPlacementKey, this);
}

void BackupRestoreDialog::openFolderDialog()
{
    {
        // The inner scope destroys the folder dialog, so its placement and pictures setting are
        // saved before this window closes.
        BackupFolderDialog dialog(mode_, context_, this);
        dialog.exec();
    }
    // The folder dialog did the work or was cancelled: either way this
    // window has done its part (the automatic switch is not applied).
    reject();
}

void BackupRestoreDialog::runOneStepHere()
{
    // A refused or failed step leaves the window open.
    if (runOneStep(mode_, medium_, context_, this))
        reject();
}

// Only this button applies the automatic switch.
void BackupRestoreDialog::closeApplying()
{
    context_.document.data().settings.autoBackupOff = !auto_->isChecked();
    accept();
}

void runBackupDialog(QWidget *parent, BackupMode mode, BackupContext &context)
{
    BackupRestoreDialog dialog(mode, context, parent);
    dialog.exec();
}

void runBackupDialog(QWidget *parent, BackupMode mode, sheet::SheetDocument &document,
    core::SettingsStore &settings, core::Messages &messages)
{
    // The volumes, desktop folder and copy runner keep their defaults.
    BackupContext context {document, settings, messages};
    context.cleanPhotoFolder = [&document] {
        design::cleanPhotoFolder(document.data().paths.dataFolder(), document.design().photoFile);
    };
    runBackupDialog(parent, mode, context);
}

} // namespace yk::ui
