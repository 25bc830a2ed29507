/*
 * Decides at start which automatic backups are due and runs each through the copy runner the
 * environment supplies. The monthly check compares only the month numbers of the last exit and
 * now; the daily one compares whole dates and honours the off switch. The monthly copy runs only
 * when a backup medium is found among the volumes and asks nothing first; the daily copy asks and
 * runs only on OK. Each job creates its own FileAccess inside the job, on whichever thread the
 * runner uses, and each result goes to tellResult.
 */
#include "backup/automatic_backups.h"

#include "backup/backup_copy.h"

namespace yk::backup {

CopyResult runInPlace(const ProgressTexts &, const std::function<CopyResult()> &job)
{
    return job();
}

bool monthlyBackupDue(const QDateTime &lastExit, const QDateTime &now)
{
    return lastExit.date().month() != now.date().month();
}

bool dailyBackupDue(
    const QDateTime &lastExit, const QDateTime &now, const core::AppSettings &settings)
{
    // For example, an exit at 23:59 and a start at 00:01 the next day count as due; the off switch
    // affects only this daily check.
    return !settings.autoBackupOff && lastExit.date() != now.date();
}

ProgressTexts monthlyBackupTexts()
{
    return {QStringLiteral("deruzuruv「ゆいかざ」"),
        QStringLiteral("ゆいかざの設定をUSBメモリに保存しています。"),
        QStringLiteral("３分～５分程度かかります。しばらくお待ちください。")};
}

ProgressTexts dailyBackupTexts()
{
    return {QStringLiteral("deruzuruv「ゆいかざ」"),
        QStringLiteral("ゆいかざのデータをバックアップしています。"),
        QStringLiteral("しばらくお待ちください。")};
}

void runAutomaticBackups(const core::AppPaths &paths, const core::AppSettings &settings,
    core::Messages &messages, const AutomaticBackupEnvironment &env)
{
    if (monthlyBackupDue(env.lastExit, env.now)) {
        const QString medium = platform::findBackupMedium(env.volumes());
        if (!medium.isEmpty()) {
            // The medium is captured by value but paths by reference, so paths must outlive the
            // runner's call.
            const CopyResult r = env.runCopy(monthlyBackupTexts(), [&paths, medium] {
                FileAccess fs;
                return saveBackup(paths, selectBackupSet(BackupKind::WithoutHistory),
                    SaveParts {false, true}, medium + QStringLiteral("/Backup"), fs);
            });
            tellResult(r, messages);
        }
    }
    if (dailyBackupDue(env.lastExit, env.now, settings)
        && messages.show(QStringLiteral("データのバックアップをします。"), core::applicationTitle(),
               core::MessageIcon::None, core::MessageButtons::OkCancel)
            == core::MessageAnswer::Ok) {
        const CopyResult r = env.runCopy(dailyBackupTexts(), [&paths] {
            FileAccess fs;
            return saveBackup(
                paths, selectBackupSet(BackupKind::Full), SaveParts {}, paths.backup(), fs);
        });
        tellResult(r, messages);
    }
}

} // namespace yk::backup
