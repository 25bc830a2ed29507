#pragma once
// The backups the program takes by itself at start: once a month the data
// set without the history onto the stick labelled "DUVA" (when one is
// plugged in), and once a day, when the shop has not turned it off and says
// yes, the whole set into the DataFolder's Backup. "Once" is measured against
// the end of the previous run.

#include "backup/copy_failure.h"
#include "core/app_paths.h"
#include "core/app_settings.h"
#include "core/messages.h"
#include "platform/removable_volumes.h"

#include <QDateTime>

#include <functional>
#include <vector>

namespace yk::backup {

// What the window shows while a long copy runs.
struct ProgressTexts {
    QString caption;
    QString line1;
    QString line2;
};

// Runs a copy job and returns its result. The program runs the job on a
// worker thread behind a progress window that keeps painting; the job shows
// nothing itself.
using CopyRunner
    = std::function<CopyResult(const ProgressTexts &, const std::function<CopyResult()> &)>;

// Runs the job on the calling thread.
CopyResult runInPlace(const ProgressTexts &, const std::function<CopyResult()> &job);

struct AutomaticBackupEnvironment {
    QDateTime lastExit;
    QDateTime now;
    std::function<std::vector<platform::Volume>()> volumes
        = [] { return platform::mountedVolumes(); };
    CopyRunner runCopy = &runInPlace;
};

// Only the month number counts: the same month of another year is no new
// month.
bool monthlyBackupDue(const QDateTime &lastExit, const QDateTime &now);
bool dailyBackupDue(
    const QDateTime &lastExit, const QDateTime &now, const core::AppSettings &settings);

ProgressTexts monthlyBackupTexts();
ProgressTexts dailyBackupTexts();

// The monthly backup, then the daily one. Failures are told; the start goes
// on either way.
void runAutomaticBackups(const core::AppPaths &paths, const core::AppSettings &settings,
    core::Messages &messages, const AutomaticBackupEnvironment &env);

} // namespace yk::backup
