#include "core/start_routine.h"

#include "core/day_number.h"
#include "core/picture_seeding.h"
#include "core/settings_keys.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <climits>

namespace yk::core {

StartRoutine::StartRoutine(
    SettingsStore &settings, Messages &messages, AppPaths paths, StartupHooks hooks, Clock clock)
    : settings_(settings)
    , messages_(messages)
    , hooks_(std::move(hooks))
    , clock_(std::move(clock))
    , state_(std::move(paths))
{
}

StartResult StartRoutine::run(MainWindowHost &host)
{
    // A second copy must not touch a file or a setting the first one uses.
    if (hooks_.claimSingleInstance && !hooks_.claimSingleInstance())
        return StartResult::AnotherInstanceRuns;

    if (!enterDataFolder())
        return StartResult::EndedDuringStart;
    checkCrashFlag();
    prepareFolders();
    rememberDataFolder();
    state_.lastExitTime = readLastExitTime(settings_, clock_());

    if (host.open(state_) == Outcome::EndProgram)
        return StartResult::EndedDuringStart;
    readCustomSettings();
    host.run();
    host.close();
    writeExit();
    return StartResult::Finished;
}

// The DataFolder becomes the current folder, so that nothing the program
// opens can land anywhere else. A DataFolder that cannot be made is reported
// rather than leaving the program to run without saving anything.
bool StartRoutine::enterDataFolder()
{
    const QString folder = state_.paths.dataFolder();
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        messages_.tell(QStringLiteral("データフォルダを使用できません。ゆいかざを中止します。\n")
                + QDir::toNativeSeparators(folder),
            QStringLiteral("起動不可"), MessageIcon::Error);
        return false;
    }
    return true;
}

// BOOT/START is "1" from here until a normal exit; finding it set means the
// last run crashed, and the remembered papers and design may be what made it
// crash, so the operator may drop them (the defaults come back below).
void StartRoutine::checkCrashFlag()
{
    if (settings_.number(keys::kBoot, keys::kStart, 0) == 1) {
        MessageAnswer a
            = messages_.show(QStringLiteral("前回正常終了していません。画面情報を初期化しますか？"),
                applicationTitle(), MessageIcon::Question, MessageButtons::YesNo);
        if (a == MessageAnswer::Yes)
            for (const QString &name : {QStringLiteral("paper.his"), QStringLiteral("NOSHI.DEF")}) {
                QFile file(state_.paths.file(name));
                if (file.exists() && !file.remove())
                    messages_.tell(QStringLiteral("ファイル [%1] を削除できませんでした。\n%2")
                                       .arg(name, file.errorString()),
                        QStringLiteral("ファイル異常"), MessageIcon::Error);
            }
    }
    settings_.setValue(keys::kBoot, keys::kStart, QStringLiteral("1"));
    if (!settings_.sync())
        messages_.tell(QStringLiteral("起動の記録を書き込めません。ゆいかざが異常終了しても、"
                                      "次の起動では分かりません。\n")
                + settings_.location(),
            applicationTitle(), MessageIcon::Warning);
}

void StartRoutine::prepareFolders()
{
    for (const QString &problem : seedPictureFolders(state_.paths) + createSubFolders(state_.paths))
        messages_.tell(problem, applicationTitle(), MessageIcon::Warning);
    if (hooks_.restoreMissingDataFiles)
        hooks_.restoreMissingDataFiles(state_.paths, messages_);
    if (hooks_.repairHistory)
        hooks_.repairHistory(state_.paths);
}

void StartRoutine::rememberDataFolder()
{
    const QString folder = state_.paths.dataFolder();
    if (settings_.value(keys::kInstall, keys::kFolder) != folder) {
        settings_.setValue(keys::kInstall, keys::kFolder, folder);
        settings_.sync();
    }
}

void StartRoutine::readCustomSettings()
{
    auto toInt
        = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    state_.printerResetOnClear
        = toInt(settings_.number(keys::kCustom, keys::kPrinterResetOnClear, 1));
    state_.photoBrightnessOffset
        = toInt(settings_.number(keys::kCustom, keys::kPhotoBrightness, 5));
}

void StartRoutine::writeExit()
{
    writeLastExitTime(settings_, clock_());
    settings_.setValue(keys::kBoot, keys::kStart, QStringLiteral("0"));
    if (!settings_.sync())
        messages_.tell(QStringLiteral("終了の記録を書き込めません。次の起動で「前回正常終了して"
                                      "いません。」と表示されます。\n")
                + settings_.location(),
            applicationTitle(), MessageIcon::Warning);
}

} // namespace yk::core
