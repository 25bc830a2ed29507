/*
 * Tests StartRoutine, which takes the program from launch to exit through a MainWindowHost. It
 * claims a single instance and makes the data folders, then sets a crash flag in the settings
 * store. After an unclean exit it may ask to drop the remembered state. It restores and repairs
 * data files through StartupHooks, opens, runs and closes the main window, and finally clears the
 * flag and records the exit time. A fixture supplies an in-memory store, scripted answers and a
 * fixed clock, so each test can check what was asked, deleted and written, and in which order.
 */
#include "core/day_number.h"
#include "core/settings_keys.h"
#include "core/start_routine.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace yk::core;
using yk::test::ScriptedMessages;

namespace {

// Stands in for the main window: records what the routine asks of it.
struct FakeHost : MainWindowHost {
    // The value open returns; EndProgram makes the routine stop during start.
    Outcome openOutcome = Outcome::Continue;
    // These let a test look at the state and the store at the moment open or close is called.
    std::function<void(AppState &)> onOpen;
    std::function<void()> onClose;
    // Every call made to the host, in the order it was made.
    std::vector<QString> calls;

    Outcome open(AppState &state) override
    {
        calls.push_back(QStringLiteral("open"));
        if (onOpen)
            onOpen(state);
        return openOutcome;
    }
    void run() override { calls.push_back(QStringLiteral("run")); }
    void close() override
    {
        calls.push_back(QStringLiteral("close"));
        if (onClose)
            onClose();
    }
};

void touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class StartRoutineTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString data = temp.path() + QStringLiteral("/data");
    MemorySettingsStore settings;
    ScriptedMessages messages;
    // The fixed time the routine's clock returns, written at exit in day-number form.
    QDateTime exitTime {QDate(2024, 3, 31), QTime(18, 30)};

    StartRoutine routine(StartupHooks hooks = {})
    {
        // Each call builds a new routine on the fixture's store and messages and on data as it
        // stands at that moment, so a test may change data first.
        return StartRoutine(
            settings, messages, AppPaths(data), std::move(hooks), [this] { return exitTime; });
    }
    // The crash flag as stored: "1" while the program runs and "0" after a normal exit.
    QString start() const { return settings.value(keys::kBoot, keys::kStart, {}); }
};

} // namespace

TEST_F(StartRoutineTest, CrashFlagAsksOnlyForOneAndYesDropsTheRememberedState)
{
    // Only a stored "1" asks the question. Answering Yes removes paper.his and NOSHI.DEF but never
    // omote.his. Any other value, including no value and text, starts without a question.
    struct Case {
        const char *stored;
        MessageAnswer answer;
        bool asks;
        bool filesRemain;
    } cases[] = {
        {"1", MessageAnswer::Yes, true, false},
        {"1", MessageAnswer::No, true, true},
        {"2", MessageAnswer::Yes, false, true},
        {"0", MessageAnswer::Yes, false, true},
        {"", MessageAnswer::Yes, false, true},
        {"yes", MessageAnswer::Yes, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        for (const char *name : {"paper.his", "NOSHI.DEF", "omote.his"})
            touch(data + u'/' + QLatin1String(name));
        // A fresh store and fresh answers for each case keep flags and answers from leaking
        // between cases.
        settings = MemorySettingsStore();
        if (*c.stored)
            settings.setValue(keys::kBoot, keys::kStart, QString::fromLatin1(c.stored));
        messages = ScriptedMessages {c.answer};

        FakeHost host;
        QString flagWhileRunning;
        // Records the flag at open; it must already be "1" while the window runs.
        host.onOpen = [&](AppState &) { flagWhileRunning = start(); };
        EXPECT_EQ(routine().run(host), StartResult::Finished);

        ASSERT_EQ(messages.shown.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            const auto &m = messages.shown[0];
            EXPECT_EQ(
                m.text, QStringLiteral("前回正常終了していません。画面情報を初期化しますか？"));
            EXPECT_EQ(m.title, applicationTitle());
            EXPECT_EQ(m.icon, MessageIcon::Question);
            EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        }
        EXPECT_EQ(QFile::exists(data + "/paper.his"), c.filesRemain);
        EXPECT_EQ(QFile::exists(data + "/NOSHI.DEF"), c.filesRemain);
        EXPECT_TRUE(QFile::exists(data + "/omote.his"));
        EXPECT_EQ(flagWhileRunning, QStringLiteral("1"));
        // After a normal run the flag is "0" and the exit time is the clock's, in day-number text.
        EXPECT_EQ(start(), QStringLiteral("0"));
        EXPECT_EQ(settings.value(keys::kSysspx, keys::kLastExit, {}), formatDayNumber(exitTime));
    }
}

TEST_F(StartRoutineTest, RunsTheStepsInOrderAndHandsTheStateToTheMainWindow)
{
    std::vector<QString> order;
    StartupHooks hooks;
    hooks.claimSingleInstance = [&] {
        order.push_back(QStringLiteral("claim"));
        return true;
    };
    // When it runs, the restore hook checks that every sub-folder exists and that the Yes answer
    // has already deleted NOSHI.DEF.
    bool foldersReadyForRestore = false;
    bool deletedBeforeRestore = false;
    hooks.restoreMissingDataFiles = [&](const AppPaths &p, Messages &) {
        order.push_back(QStringLiteral("restore"));
        foldersReadyForRestore = true;
        for (const QString &name : AppPaths::subFolderNames())
            foldersReadyForRestore = foldersReadyForRestore && QFileInfo(p.sub(name)).isDir();
        deletedBeforeRestore = !QFile::exists(p.file(QStringLiteral("NOSHI.DEF")));
    };
    hooks.repairHistory = [&](const AppPaths &) { order.push_back(QStringLiteral("repair")); };

    QDir().mkpath(data);
    touch(data + "/NOSHI.DEF");
    // The crash flag is set and the answer is Yes, so the remembered files are dropped before the
    // restore.
    settings.setValue(keys::kBoot, keys::kStart, QStringLiteral("1"));
    messages.answerNext(MessageAnswer::Yes);
    const QDateTime lastExit(QDate(2024, 2, 29), QTime(9, 15));
    settings.setValue(keys::kSysspx, keys::kLastExit, formatDayNumber(lastExit));
    // Stored switches: printer reset off and a photo brightness of -3.
    settings.setValue(keys::kCustom, keys::kPrinterResetOnClear, QStringLiteral("0"));
    settings.setValue(keys::kCustom, keys::kPhotoBrightness, QStringLiteral("-3"));

    FakeHost host;
    QDateTime seenLastExit;
    int resetSeenAtOpen = -1;
    // By open, the state already holds the stored last exit time and the install folder has been
    // written.
    host.onOpen = [&](AppState &s) {
        order.push_back(QStringLiteral("open"));
        seenLastExit = s.lastExitTime;
        resetSeenAtOpen = s.printerResetOnClear;
        EXPECT_EQ(settings.value(keys::kInstall, keys::kFolder, {}), data);
    };
    StartRoutine r = routine(hooks);
    EXPECT_EQ(r.run(host), StartResult::Finished);

    // The hooks run before the window opens, in this order, and the host is opened, run and closed
    // once each.
    EXPECT_EQ(order, (std::vector<QString> {"claim", "restore", "repair", "open"}));
    EXPECT_EQ(host.calls, (std::vector<QString> {"open", "run", "close"}));
    EXPECT_TRUE(foldersReadyForRestore);
    EXPECT_TRUE(deletedBeforeRestore);
    EXPECT_EQ(seenLastExit, lastExit);
    // The two switches are read after the main window has loaded.
    EXPECT_EQ(resetSeenAtOpen, 1);
    EXPECT_EQ(r.state().printerResetOnClear, 0);
    EXPECT_EQ(r.state().photoBrightnessOffset, -3);
    EXPECT_EQ(r.state().paths.dataFolder(), data);
}

TEST_F(StartRoutineTest, EndingDuringStartLeavesTheCrashFlagAndWritesNoExit)
{
    FakeHost host;
    host.openOutcome = Outcome::EndProgram;
    // When open ends the program, neither run nor close happens. The flag stays "1" for the next
    // start to see, and no exit time is written.
    EXPECT_EQ(routine().run(host), StartResult::EndedDuringStart);
    EXPECT_EQ(host.calls, std::vector<QString> {"open"});
    EXPECT_EQ(start(), QStringLiteral("1"));
    EXPECT_TRUE(settings.value(keys::kSysspx, keys::kLastExit, {}).isEmpty());
}

TEST_F(StartRoutineTest, SecondInstanceTouchesNothing)
{
    settings.setValue(keys::kBoot, keys::kStart, QStringLiteral("1"));
    StartupHooks hooks;
    // Losing the single-instance claim stops everything before any message, folder or store write.
    hooks.claimSingleInstance = [] { return false; };
    bool restored = false;
    hooks.restoreMissingDataFiles = [&](const AppPaths &, Messages &) { restored = true; };
    FakeHost host;
    EXPECT_EQ(routine(hooks).run(host), StartResult::AnotherInstanceRuns);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(restored);
    EXPECT_FALSE(QFileInfo::exists(data));
    EXPECT_EQ(start(), QStringLiteral("1"));
    EXPECT_TRUE(settings.value(keys::kInstall, keys::kFolder, {}).isEmpty());
}

TEST_F(StartRoutineTest, UnusableDataFolderIsReportedBeforeTheCrashFlagIsSet)
{
    touch(temp.path() + "/file");
    data = temp.path() + "/file/data"; // under a plain file: cannot be made
    FakeHost host;
    // The failure is shown once and the routine ends before the flag is written, so the flag's key
    // stays empty.
    EXPECT_EQ(routine().run(host), StartResult::EndedDuringStart);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("起動不可"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(start().isEmpty());
}

TEST(StartRoutineStore, AnUnwritableStoreIsToldAtStartAndAtExit)
{
    // The per-user store lies under a plain file: it can never be written,
    // so neither the crash flag nor its clearing reaches the disk.
    QTemporaryDir temp;
    touch(temp.path() + "/file");
    IniSettingsStore settings(temp.path() + "/file/Yuzorine.ini");
    ScriptedMessages messages;
    StartRoutine routine(settings, messages, AppPaths(temp.path() + "/data"), {});
    FakeHost host;
    // The failed writes do not stop the run, which finishes. One message is shown when the flag is
    // set and one at exit, and the exit message names the store file.
    EXPECT_EQ(routine.run(host), StartResult::Finished);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("起動の記録を書き込めません。")));
    EXPECT_TRUE(messages.shown[1].text.startsWith(QStringLiteral("終了の記録を書き込めません。")));
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("Yuzorine.ini")));
}
