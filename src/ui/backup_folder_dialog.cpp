/*
 * Lets the operator browse to a folder and save the full backup set there, or load it from there.
 * The constructor lists the context's volumes, measures the needed space once, and opens the
 * backup folder, falling back to the data folder. openFolder is the only place that sets folder_:
 * it relists the subfolders and calls refreshSizes. When saving, refreshSizes compares free space
 * with the need and enables the execute button only when there is room. execute hands the location
 * to saveToFolder or loadFromFolder and closes on success. The destructor saves the placement and
 * the pictures setting.
 */
#include "ui/backup_folder_dialog.h"

#include "backup/backup_sizes.h"
#include "core/settings_keys.h"
#include "platform/shell_folders.h"
#include "sheet/sheet_document.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

const QString kPlacementKey = QStringLiteral("BACKUPX");
// The entry that leads to the parent folder; it is listed everywhere except at a root.
const QString kParentEntry = QStringLiteral("..");

QString desktopOf(const BackupContext &c)
{
    // A desktop folder set in the context takes precedence over the system's.
    return c.desktopFolder.isEmpty() ? platform::desktopFolder() : c.desktopFolder;
}

} // namespace

BackupFolderDialog::BackupFolderDialog(BackupMode mode, BackupContext &context, QWidget *parent)
    : QDialog(parent)
    , mode_(mode)
    , context_(context)
{
    const bool saving = mode == BackupMode::Save;
    setObjectName(QStringLiteral("frmBackupRestoreDlg"));
    setWindowTitle(QStringLiteral("設定保存"));

    auto *title = new QLabel(saving ? QStringLiteral("保存先") : QStringLiteral("読込元"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("DriveSave"));
    drives_->setToolTip(QStringLiteral("ドライブ"));
    for (const platform::Volume &v : context_.volumes())
        drives_->addItem(
            v.label.isEmpty() ? v.rootPath : v.rootPath + " (" + v.label + ")", v.rootPath);
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("lblFolder"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folders_ = new QListWidget(this);
    folders_->setObjectName(QStringLiteral("DirSave"));
    folders_->setToolTip(QStringLiteral("フォルダ"));
    desktop_ = makeCheck(
        this, QStringLiteral("chkDesktop"), QStringLiteral("デスクトップにフォルダを作って保管"));
    // Pictures always go with a backup made here; the box stays for the
    // setting it leaves behind.
    pictures_ = makeCheck(this, QStringLiteral("chkPicture"), QStringLiteral("画像データを含む"));
    // Checked and hidden, so the destructor always stores "1" for it.
    pictures_->setChecked(true);
    pictures_->hide();
    needSize_ = new QLabel(this);
    needSize_->setObjectName(QStringLiteral("lblNeedSize"));
    freeSize_ = new QLabel(this);
    freeSize_->setObjectName(QStringLiteral("lblFreeSize"));
    exec_ = makeButton(this, QStringLiteral("cmdExec"),
        saving ? QStringLiteral("バックアップ") : QStringLiteral("読込"));
    exec_->setDefault(true);
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(drives_);
    layout->addWidget(folderLabel_);
    layout->addWidget(folders_, 1);
    layout->addWidget(desktop_);
    layout->addWidget(needSize_);
    layout->addWidget(freeSize_);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(exec_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // When loading, the desktop box and the size labels are hidden; refreshSizes also clears the
    // labels.
    desktop_->setVisible(saving);
    needSize_->setVisible(saving);
    freeSize_->setVisible(saving);

    // activated fires only on the operator's choice, not on the setCurrentIndex calls below, so
    // those calls open no folder.
    connect(drives_, &QComboBox::activated, this, &BackupFolderDialog::driveChosen);
    // One click opens a folder, as the list of folders has always done.
    connect(folders_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // "..": the parent of folder_, e.g. /a for /a/b; any other item is a subfolder name
        // appended to folder_.
        openFolder(item->text() == kParentEntry ? QFileInfo(folder_).absolutePath()
                                                : folder_ + u'/' + item->text());
    });
    connect(desktop_, &QCheckBox::toggled, this, &BackupFolderDialog::desktopToggled);
    connect(exec_, &QPushButton::clicked, this, &BackupFolderDialog::execute);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    restoreWindowPlacement(context_.settings, kPlacementKey, this);
    // The pictures do not change while the dialog is open: measured once.
    neededUnits_ = backup::neededUnits(
        context_.document.data().paths, backup::selectBackupSet(backup::BackupKind::Full));
    const QString start = context_.document.data().paths.backup();
    const QString root = QStorageInfo(start).rootPath();
    // findData gives -1 when the start's root is not among the volumes, leaving no drive selected.
    drives_->setCurrentIndex(drives_->findData(root));
    if (!openFolder(start))
        openFolder(context_.document.data().paths.dataFolder());
    nameControlsForAccessibility(this);
}

BackupFolderDialog::~BackupFolderDialog()
{
    saveWindowPlacement(context_.settings, kPlacementKey, this);
    context_.settings.setValue(core::keys::kBackup, core::keys::kBackupPictures,
        pictures_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool BackupFolderDialog::openFolder(const QString &folder)
{
    const QDir dir(folder);
    // A missing or unreadable folder leaves folder_, the label and the list as they were.
    if (!dir.exists() || !dir.isReadable())
        return false;
    // cleanPath resolves ".." segments and trailing slashes, so the label and the parent entry
    // work on one normal form.
    folder_ = QDir::cleanPath(dir.absolutePath());
    folderLabel_->setText(QDir::toNativeSeparators(folder_));
    folders_->clear();
    if (!dir.isRoot())
        folders_->addItem(kParentEntry);
    // Only subfolders, sorted by name; hidden folders are left out because QDir::Hidden is not
    // requested.
    folders_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    refreshSizes();
    return true;
}

void BackupFolderDialog::driveChosen(int index)
{
    if (openFolder(drives_->itemData(index).toString()))
        return;
    context_.messages.tell(QStringLiteral("ドライブが選択できません"), QStringLiteral("エラー"),
        core::MessageIcon::Error);
    // After a failure the combo box goes back to the drive of the folder still shown.
    drives_->setCurrentIndex(drives_->findData(QStorageInfo(folder_).rootPath()));
}

void BackupFolderDialog::desktopToggled(bool on)
{
    // With the desktop box checked, the drive and folder choice are not used, so their widgets are
    // disabled.
    drives_->setEnabled(!on);
    folders_->setEnabled(!on);
    refreshSizes();
}

void BackupFolderDialog::refreshSizes()
{
    // A load needs no space check: the labels are emptied and the button is always enabled.
    if (mode_ == BackupMode::Load) {
        needSize_->clear();
        freeSize_->clear();
        exec_->setEnabled(true);
        return;
    }
    const qint64 free
        = backup::freeMegabytes(desktop_->isChecked() ? desktopOf(context_) : folder_);
    needSize_->setText(backup::neededSizeText(neededUnits_));
    freeSize_->setText(backup::freeSizeText(free));
    const bool refused = backup::tooLittleSpace(free, neededUnits_);
    QPalette palette = freeSize_->palette();
    // Red when the location is too small, otherwise the dialog's normal text colour.
    palette.setColor(QPalette::WindowText,
        refused ? QColor(255, 0, 0) : this->palette().color(QPalette::WindowText));
    freeSize_->setPalette(palette);
    exec_->setEnabled(!refused);
}

void BackupFolderDialog::execute()
{
    bool done = false;
    if (mode_ == BackupMode::Save) {
        // On the desktop, the save goes into a "Noshi Backup" folder there.
        const QString location = desktop_->isChecked()
            ? desktopOf(context_) + QStringLiteral("/Noshi Backup")
            : folder_;
        done = saveToFolder(location, context_, this);
    } else {
        done = loadFromFolder(folder_, context_, this);
    }
    // After a refusal or failure the dialog stays open, so another location can be tried.
    if (done)
        accept();
}

} // namespace yk::ui
