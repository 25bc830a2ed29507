/*
 * Drives runAutomaticBackups with scripted dates, volumes, answers and a copy runner that records
 * captions. It then compares the stick's and the backup folder's contents with each case. A change
 * of month with a stick labelled DUVA (spaces around the label ignored) copies the settings and
 * templates to the stick. A new day asks first, and on Ok copies all ten fixture files into the
 * backup folder.
 */
#include "backup/automatic_backups.h"
#include "backup_fixture.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::backup;
using core::MessageAnswer;

namespace {

// The hour defaults to 09:00, so the cases differ only in date unless an hour is given.
QDateTime at(int y, int m, int d, int h = 9)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

TEST(AutomaticBackups, MonthlyToTheStickAndDailyIntoTheBackupFolder)
{
    // monthly, asked and daily are the expected outcomes. autoOff stops the daily question and
    // copy but, as the padded-label case shows, not the monthly copy; the year-on case shows that
    // only the month number is compared.
    struct {
        const char *what;
        QDateTime lastExit;
        QDateTime now;
        const char *label;
        bool autoOff;
        MessageAnswer answer;
        bool monthly;
        bool asked;
        bool daily;
    } const cases[] = {
        {"same day", at(2026, 5, 3, 8), at(2026, 5, 3, 18), "DUVA", false, MessageAnswer::Ok, false,
            false, false},
        {"next day, yes", at(2026, 5, 2), at(2026, 5, 3), "DUVA", false, MessageAnswer::Ok, false,
            true, true},
        {"next day, cancel", at(2026, 5, 2), at(2026, 5, 3), "DUVA", false, MessageAnswer::Cancel,
            false, true, false},
        {"next day, turned off", at(2026, 5, 2), at(2026, 5, 3), "DUVA", true, MessageAnswer::Ok,
            false, false, false},
        {"31st to the 1st", at(2026, 5, 31), at(2026, 6, 1), "DUVA", false, MessageAnswer::Ok, true,
            true, true},
        {"new month, label padded", at(2026, 5, 31), at(2026, 6, 1), " DUVA ", true,
            MessageAnswer::Ok, true, false, false},
        {"new month, another stick", at(2026, 5, 31), at(2026, 6, 1), "DUVA2", true,
            MessageAnswer::Ok, false, false, false},
        {"same month a year on", at(2025, 6, 1), at(2026, 6, 1), "DUVA", true, MessageAnswer::Ok,
            false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::BackupFolders f;
        QDir(f.paths.dataFolder()).mkdir(QStringLiteral("Backup"));
        core::AppSettings settings;
        settings.autoBackupOff = c.autoOff;
        test::ScriptedMessages messages {c.answer};
        AutomaticBackupEnvironment env;
        env.lastExit = c.lastExit;
        env.now = c.now;
        // The second volume is the removable medium under the case's label; the root volume is
        // listed as not removable.
        env.volumes = [&] {
            return std::vector<platform::Volume> {
                {QStringLiteral("/"), QStringLiteral("root"), QStringLiteral("/dev/sda1"), false},
                {f.medium, QString::fromLatin1(c.label), QStringLiteral("/dev/sdb1"), true}};
        };
        QStringList captions;
        // Records each caption and runs the job at once, so the results can be checked right after
        // the call.
        env.runCopy = [&](const ProgressTexts &texts, const std::function<CopyResult()> &job) {
            captions << texts.line1;
            return job();
        };
        runAutomaticBackups(f.paths, settings, messages, env);

        const test::Tree stick = test::snapshot(f.medium + "/Backup");
        EXPECT_EQ(stick.contains("NOSHI.INI"), c.monthly);
        EXPECT_EQ(stick.contains("Template/t1.emf"), c.monthly);
        // The monthly copy leaves out the history, the pattern picture and the photos.
        EXPECT_FALSE(stick.contains("NOSHI.HIS"));
        EXPECT_FALSE(stick.contains("NOSHIPAT.PCX"));
        EXPECT_FALSE(stick.contains("NPICT/p1.jpg"));

        EXPECT_EQ(messages.shown.size(), c.asked ? 1u : 0u);
        if (c.asked)
            EXPECT_EQ(messages.shown[0].text, QStringLiteral("データのバックアップをします。"));
        const test::Tree daily = test::snapshot(f.paths.backup());
        // Ten is every file the fixture puts in the set; Pattern/a.ptn is not among them.
        EXPECT_EQ(daily.size(), c.daily ? 10u : 0u);
        if (c.daily)
            EXPECT_EQ(daily.at("NPICT/p1.jpg"), "local NPICT/p1.jpg");
        EXPECT_EQ(captions.contains(monthlyBackupTexts().line1), c.monthly);
    }
}

// With autoBackupOff only the monthly copy is tried. The listed mount point no longer exists, so
// the single message shown is the not-ready failure rather than a question.
TEST(AutomaticBackups, AFailedMonthlyCopyIsToldAndTheStartGoesOn)
{
    test::BackupFolders f;
    core::AppSettings settings;
    settings.autoBackupOff = true;
    test::ScriptedMessages messages;
    AutomaticBackupEnvironment env;
    env.lastExit = at(2026, 5, 31);
    env.now = at(2026, 6, 1);
    // The stick's mount point is listed but already gone.
    env.volumes = [&] {
        return std::vector<platform::Volume> {
            {f.medium + "/gone", QStringLiteral("DUVA"), QStringLiteral("/dev/sdb1"), true}};
    };
    runAutomaticBackups(f.paths, settings, messages, env);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("ディスクが準備されていません。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("保存失敗"));
}

} // namespace
