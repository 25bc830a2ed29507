/*
 * Carries out what the backup windows chose. Each action picks a file set with selectBackupSet,
 * asks first where needed, and runs the copy through runCopy, which uses the context's runner when
 * one is given and otherwise a progress window. savedTold or loadedTold reports the outcome. A
 * load that succeeds reloads the data files into the document and, when it brought picture
 * folders, cleans the photo folder. The return is true only when tellResult accepts the copy's
 * result.
 */
#include "ui/backup_actions.h"

#include "backup/backup_copy.h"
#include "backup/staged_restore.h"
#include "sheet/sheet_document.h"
#include "ui/backup_progress.h"
#include "ui/backup_reload.h"

namespace yk::ui {

namespace {

using core::MessageAnswer;
using core::MessageButtons;
using core::MessageIcon;

const QString kSaveTitle = QStringLiteral("設定保存");
const QString kLoadTitle = QStringLiteral("設定読込");

backup::CopyResult runCopy(BackupContext &c, BackupMode mode, QWidget *owner,
    const std::function<backup::CopyResult()> &job)
{
    // The progress window's title and its two lines, both chosen by the mode.
    const backup::ProgressTexts texts {mode == BackupMode::Save ? kSaveTitle : kLoadTitle,
        mode == BackupMode::Save ? QStringLiteral("各種設定を保管しています。")
                                 : QStringLiteral("各種設定を読み込んでいます。"),
        QStringLiteral("しばらくお待ちください。")};
    // An injected runner replaces the progress window, as the tests do.
    if (c.runCopy)
        return c.runCopy(texts, job);
    return runCopyWithProgress(texts, job, owner);
}

bool ask(BackupContext &c, const QString &text, const QString &title)
{
    // Only an Ok answer counts; Cancel gives false.
    return c.messages.show(text, title, MessageIcon::None, MessageButtons::OkCancel)
        == MessageAnswer::Ok;
}

bool savedTold(BackupContext &c, const backup::CopyResult &r)
{
    // tellResult reports the outcome; when it returns false, no completion message follows.
    if (!backup::tellResult(r, c.messages))
        return false;
    c.messages.tell(QStringLiteral("保存完了。"), kSaveTitle, MessageIcon::Information);
    return true;
}

// A load that succeeded: the photographs tidied, the settings and lists
// read again from the loaded files.
bool loadedTold(BackupContext &c, const backup::CopyResult &r, bool broughtFolders)
{
    if (!backup::tellResult(r, c.messages))
        return false;
    // Runs only when the load brought picture folders and the context supplies a cleaner.
    if (broughtFolders && c.cleanPhotoFolder)
        c.cleanPhotoFolder();
    c.messages.tell(QStringLiteral("読み込み完了。"), kSaveTitle, MessageIcon::Information);
    // Reads the loaded files into the document, so that the dialogs do not later write the old
    // lists over them.
    reloadDataFiles(c.document);
    return true;
}

QString floppyOrTell(BackupContext &c)
{
    // Empty when there is no removable drive; the operator is told here and the caller stops.
    const QString drive = platform::findRemovableDrive(c.volumes());
    if (drive.isEmpty())
        c.messages.tell(
            QStringLiteral("フロッピーが見つかりません。"), kSaveTitle, MessageIcon::Error);
    return drive;
}

const core::AppPaths &pathsOf(BackupContext &c)
{
    return c.document.data().paths;
}

} // namespace

QString oneStepCaption(BackupMode mode, bool mediumFound)
{
    if (mode == BackupMode::Save)
        return mediumFound ? QStringLiteral("USBメモリに保管") : QStringLiteral("フロッピーに保管");
    return mediumFound ? QStringLiteral("USBメモリから読込") : QStringLiteral("フロッピーから読込");
}

bool runOneStep(BackupMode mode, const QString &medium, BackupContext &c, QWidget *owner)
{
    // The jobs capture this local copy of the paths by reference, and the copy lives until runCopy
    // returns.
    const core::AppPaths paths = pathsOf(c);
    if (!medium.isEmpty()) {
        // A found stick gets a Backup folder at its root; saving there leaves out the history set,
        // while loading takes the full set and counts as bringing folders.
        const QString location = medium + QStringLiteral("/Backup");
        if (mode == BackupMode::Save) {
            const auto set = backup::selectBackupSet(backup::BackupKind::WithoutHistory);
            return savedTold(c, runCopy(c, mode, owner, [&] {
                backup::FileAccess fs;
                return backup::saveBackup(paths, set, {}, location, fs);
            }));
        }
        const auto set = backup::selectBackupSet(backup::BackupKind::Full);
        return loadedTold(c,
            runCopy(c, mode, owner,
                [&] {
                    backup::FileAccess fs;
                    return backup::loadBackup(paths, set, {}, location, fs);
                }),
            true);
    }

    // Without a stick, the first removable drive stands in as the floppy; none found ends the
    // action with false.
    const QString drive = floppyOrTell(c);
    if (drive.isEmpty())
        return false;
    const auto set = backup::selectBackupSet(backup::BackupKind::Full);
    if (mode == BackupMode::Save) {
        if (!ask(c,
                QStringLiteral(
                    "各種設定をフロッピーに保管します。\rフォーマット済みのフロッピーを ")
                    + drive + QStringLiteral("に入れてください。"),
                kSaveTitle))
            return false;
        return savedTold(c, runCopy(c, mode, owner, [&] {
            backup::FileAccess fs;
            return backup::saveBackup(paths, set, {false, false}, drive, fs);
        }));
    }
    if (!ask(c,
            QStringLiteral("各種設定をフロッピーから読み込みます。\r設定保存をしたフロッピーを ")
                + drive + QStringLiteral("に入れてください。"),
            kLoadTitle))
        return false;
    // An old-format backup is converted through a restore plan after its own confirmation; it does
    // not count as bringing folders, so no photo cleaning follows.
    if (backup::hasOldFormatBackup(drive)) {
        if (!ask(c, QStringLiteral("ことなぎのデータです。変換して読み込みます"),
                core::applicationTitle()))
            return false;
        return loadedTold(c,
            runCopy(c, mode, owner,
                [&] {
                    backup::FileAccess fs;
                    return backup::restore(paths, backup::conversionPlan(drive), fs);
                }),
            false);
    }
    return loadedTold(c,
        runCopy(c, mode, owner,
            [&] {
                backup::FileAccess fs;
                return backup::loadBackup(paths, set, {false, false}, drive, fs);
            }),
        false);
}

bool saveToFolder(const QString &location, BackupContext &c, QWidget *owner)
{
    // The chosen folder appears in brackets in the question; the full set is saved only after Ok.
    if (!ask(c, QStringLiteral("各種設定を[") + location + QStringLiteral("]に保管します。"),
            kSaveTitle))
        return false;
    const core::AppPaths paths = pathsOf(c);
    const auto set = backup::selectBackupSet(backup::BackupKind::Full);
    return savedTold(c, runCopy(c, BackupMode::Save, owner, [&] {
        backup::FileAccess fs;
        return backup::saveBackup(paths, set, {}, location, fs);
    }));
}

bool loadFromFolder(const QString &location, BackupContext &c, QWidget *owner)
{
    if (!ask(c, QStringLiteral("各種設定を[") + location + QStringLiteral("]から読み込みます。"),
            kLoadTitle))
        return false;
    const core::AppPaths paths = pathsOf(c);
    const auto set = backup::selectBackupSet(backup::BackupKind::Full);
    // True here: a folder load counts as bringing picture folders, so the photo folder is cleaned
    // afterwards.
    return loadedTold(c,
        runCopy(c, BackupMode::Load, owner,
            [&] {
                backup::FileAccess fs;
                return backup::loadBackup(paths, set, {}, location, fs);
            }),
        true);
}

} // namespace yk::ui
