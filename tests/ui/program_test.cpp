// The program itself, run as the shop runs it, in a temporary home.

#include "core/day_number.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "support/gui_application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace yk;

namespace {

// Members are initialized in declaration order, so home exists before the paths built from
// home.path(); each test gets its own empty home.
class ProgramTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString data = home.path() + "/data";
    QString config = home.path() + "/config";
    QString runtime = home.path() + "/runtime";
    QString iniPath = config + "/Yuzorine/Yuzorine.ini";

    // The runtime folder must exist and be owner-only before a child process uses it as
    // XDG_RUNTIME_DIR.
    void SetUp() override
    {
        test::guiApplication();
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Starts the built program as a separate process, offscreen, with the same folders as the
    // test's home. A start that fails within 10 s is recorded as a failure, but the process is
    // still returned.
    std::unique_ptr<QProcess> launch()
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("YUZORINE_DATA_DIR", data);
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("XDG_DATA_HOME", home.path() + "/share");
        env.insert("XDG_RUNTIME_DIR", runtime);
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(YK_PROGRAM));
        p->start();
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    // A new store is opened on every call, so each read sees what the child process has written to
    // the ini file by then; a missing key gives an empty string.
    QString setting(const QString &section, const QString &key) const
    {
        core::IniSettingsStore s(iniPath);
        return s.value(section, key, {});
    }

    // Waits until the program has written the DataFolder into the settings
    // (late in the start) and a little more for the main window.
    bool waitUntilRunning(QProcess &p)
    {
        // Polls every 20 ms for up to 20 s, and gives up early with false if the process stops
        // running.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000 && p.state() == QProcess::Running) {
            if (setting(core::keys::kInstall, core::keys::kFolder) == data) {
                QThread::msleep(300);
                return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

    // Every file under the folder with a hash of its bytes.
    QStringList snapshot(const QString &folder) const
    {
        // Directories and hidden entries are listed too; directories get an empty hash. The
        // modification time is part of each line, so even rewriting a file with the same bytes
        // changes the snapshot. Sorting makes the comparison independent of the order in which the
        // folders are walked.
        QStringList out;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString path = it.next();
            QFile f(path);
            QByteArray hash;
            if (QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly))
                hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
            out << path + ' ' + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch())
                    + ' ' + hash;
        }
        out.sort();
        return out;
    }
};

// Creates any missing parent folders, then writes a small file whose survival the test checks.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept");
}

} // namespace

TEST_F(ProgramTest, SecondStartEndsSilentlyAndSigtermEndsTheFirstCleanly)
{
    auto first = launch();
    ASSERT_TRUE(waitUntilRunning(*first)) << first->readAllStandardError().toStdString();
    // Start is "1" while the program runs and "0" after it has ended cleanly.
    EXPECT_EQ(setting(core::keys::kBoot, core::keys::kStart), "1");
    for (const QString &sub :
        {"NPICT", "Template", "Frame", "Musubi", "Bkgd", "Logo", "Backup", "Pattern"})
        EXPECT_TRUE(QFileInfo(data + '/' + sub).isDir()) << sub.toStdString();
    EXPECT_FALSE(QDir(data + "/Template").isEmpty(QDir::Files));

    // The second instance must end with code 0 and no output, and must leave every file and
    // timestamp under the home as it found it.
    const QStringList before = snapshot(home.path());
    auto second = launch();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
    EXPECT_EQ(snapshot(home.path()), before);
    EXPECT_EQ(first->state(), QProcess::Running);

    // LastExit is stored as a day number; converted back, it must lie within 5 s of the moment
    // SIGTERM was sent.
    const QDateTime signalled = QDateTime::currentDateTime();
    first->terminate(); // SIGTERM
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(setting(core::keys::kBoot, core::keys::kStart), "0");
    auto exitTime
        = core::fromDayNumber(setting(core::keys::kSysspx, core::keys::kLastExit).toDouble());
    ASSERT_TRUE(exitTime);
    EXPECT_LE(qAbs(exitTime->secsTo(signalled)), 5);
    EXPECT_FALSE(setting(core::keys::kWinpos, core::keys::kMainWindow).isEmpty());
}

TEST_F(ProgramTest, SigtermWhileTheCrashQuestionIsOpenKeepsTheFiles)
{
    {
        // A Start of "1" left from a run that never ended makes the next start ask the crash
        // question.
        core::IniSettingsStore s(iniPath);
        s.setValue(core::keys::kBoot, core::keys::kStart, "1");
        s.sync();
    }
    touch(data + "/paper.his");
    touch(data + "/NOSHI.DEF");

    auto program = launch();
    // The lock is taken just before the question; give the box time to show.
    QElapsedTimer clock;
    clock.start();
    // Waits up to 10 s for the lock file, then 1 s more for the question box to appear.
    while (!QFileInfo::exists(runtime + "/Yuzorine.lock") && clock.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(1000);
    EXPECT_EQ(program->state(), QProcess::Running);
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(10000));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);

    // Cancelling the question is "No": nothing is thrown away.
    EXPECT_TRUE(QFile::exists(data + "/paper.his"));
    EXPECT_TRUE(QFile::exists(data + "/NOSHI.DEF"));
    // Even when ended by SIGTERM during the question, the settings record a clean exit.
    EXPECT_EQ(setting(core::keys::kBoot, core::keys::kStart), "0");
    EXPECT_FALSE(setting(core::keys::kSysspx, core::keys::kLastExit).isEmpty());
}
