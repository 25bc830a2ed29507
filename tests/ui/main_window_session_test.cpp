/*
 * Exercises the session that opens and closes the main window. It runs its groups of start steps
 * in order behind a "起動中" splash, checks the screen size, shows the main window placed from
 * WINPOS/MAIN, and on close runs the unload writers before saving the window's placement. Each
 * step here only logs its name and returns an outcome, so the log shows both the order of the
 * steps and where an EndProgram outcome stopped them. The last tests run the whole start routine
 * with the real session, ending it by closing the window or by a SIGTERM, and check the boot flag
 * and the exit time it leaves in the settings.
 */
#include "core/day_number.h"
#include "core/settings_keys.h"
#include "core/start_routine.h"
#include "modal_helper.h"
#include "support/gui_application.h"
#include "support/scripted_messages.h"
#include "ui/close_request.h"
#include "ui/main_window.h"
#include "ui/main_window_session.h"
#include "ui/qt_messages.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using namespace yk;
using core::Outcome;

namespace {

// Hidden top-level widgets are skipped, so a nullptr result means no visible window has that name.
QWidget *shownWindowNamed(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

bool anyWindowShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::guiApplication();
        // Clearing both before and after each test keeps a close request from one test out of the
        // next.
        ui::SystemCloseRequest::clearPending();
    }
    void TearDown() override { ui::SystemCloseRequest::clearPending(); }

    core::MemorySettingsStore settings;
    test::ScriptedMessages messages;
    QTemporaryDir temp;
    core::AppState state {core::AppPaths(temp.path())};
    std::vector<QString> log;

    // The returned step records its name, then gives the chosen outcome.
    core::StartStep step(const QString &name, Outcome outcome = Outcome::Continue)
    {
        return [this, name, outcome] {
            log.push_back(name);
            return outcome;
        };
    }
    core::MainWindowSteps recordingSteps()
    {
        core::MainWindowSteps s;
        s.findPrinters = {step("printers")};
        s.readSettingsAndCatalogues = {step("NOSHI.INI"), step("PAPER.SDT")};
        s.readLastState = {step("paper.his"), step("NOSHI.DEF")};
        s.finishLoading = {step("apply paper"), step("backups")};
        s.writeOnUnload = {[this] { log.push_back("write paper.his"); }};
        return s;
    }
    QString winpos() const
    {
        return settings.value(core::keys::kWinpos, core::keys::kMainWindow, {});
    }
};

} // namespace

TEST_F(SessionTest, LoadsBehindTheSplashThenShowsTheMainWindowAndSavesOnUnload)
{
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    const int px = 1500 * dpi / 1440;
    // The placement is in units of 1/1440 inch, and the two 1500 fields give the position. At 96
    // dpi, 1500 × 96 / 1440 = 100 px.
    settings.setValue(core::keys::kWinpos, core::keys::kMainWindow, "0,1500,1500,12000,9000");

    core::MainWindowSteps steps = recordingSteps();
    QStringList splashTexts;
    QString splashTitle;
    // Inserted first, so the step runs while the splash is up and before NOSHI.INI is read. It
    // logs nothing, which leaves the expected log unchanged.
    steps.readSettingsAndCatalogues.insert(steps.readSettingsAndCatalogues.begin(), [&] {
        QWidget *splash = shownWindowNamed("frmStart");
        if (splash) {
            splashTitle = splash->windowTitle();
            for (QLabel *l : splash->findChildren<QLabel *>())
                splashTexts << l->text();
        }
        return Outcome::Continue;
    });
    QPoint posWhileLoading;
    bool mainShownWhileLoading = true;
    // Appended after the last readLastState step: the main window must still be hidden at that
    // point.
    steps.readLastState.push_back([&] {
        mainShownWhileLoading = shownWindowNamed("frmMain") != nullptr;
        return Outcome::Continue;
    });
    // Runs after the recorded unload writer. It logs the placement as it stood, then overwrites it
    // with "marker"; the later "0," check shows that the window's placement is saved after all
    // unload writers.
    steps.writeOnUnload.push_back([&] {
        log.push_back("WINPOS/MAIN was " + winpos());
        settings.setValue(core::keys::kWinpos, core::keys::kMainWindow, "marker");
    });

    ui::MainWindowSession session(settings, messages, std::move(steps));
    session.setScreenSize([] { return QSize(1280, 1024); });
    ASSERT_EQ(session.open(state), Outcome::Continue);

    EXPECT_EQ(splashTitle, "起動中");
    EXPECT_EQ(splashTexts, (QStringList {"しばらくお待ちください。", "初期化中です"}));
    EXPECT_FALSE(mainShownWhileLoading);
    EXPECT_EQ(shownWindowNamed("frmStart"), nullptr);
    QWidget *main = shownWindowNamed("frmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), "deruzuruv「ゆいかざ」");
    EXPECT_EQ(main->pos(), QPoint(px, px));
    EXPECT_TRUE(messages.shown.empty());

    session.close();
    EXPECT_EQ(log,
        (std::vector<QString> {"printers", "NOSHI.INI", "PAPER.SDT", "paper.his", "NOSHI.DEF",
            "apply paper", "backups", "write paper.his",
            "WINPOS/MAIN was 0,1500,1500,12000,9000"}));
    // The placement is saved after the files, from the window.
    EXPECT_TRUE(winpos().startsWith("0,"));
    EXPECT_FALSE(anyWindowShown());
}

// Each of the four names is a step from a different group (findPrinters,
// readSettingsAndCatalogues, readLastState, finishLoading), so every group gets one run in which
// it is the one that ends the start.
TEST_F(SessionTest, AnEndingStepStopsTheLoadingAndNothingIsWritten)
{
    const char *ending[] = {"printers", "PAPER.SDT", "NOSHI.DEF", "apply paper"};
    for (const char *name : ending) {
        SCOPED_TRACE(name);
        log.clear();
        core::MainWindowSteps steps = recordingSteps();
        // Every step of every group is wrapped: it runs the original, which logs, and then ends
        // the program if it just logged the chosen name.
        for (auto *group : {&steps.findPrinters, &steps.readSettingsAndCatalogues,
                 &steps.readLastState, &steps.finishLoading})
            for (auto &s : *group) {
                // A copy of the step is taken first, because s is replaced by the wrapper that
                // calls it.
                auto inner = s;
                s = [this, inner, name] {
                    inner();
                    return log.back() == name ? Outcome::EndProgram : Outcome::Continue;
                };
            }
        ui::MainWindowSession session(settings, messages, std::move(steps));
        session.setScreenSize([] { return QSize(1024, 768); });
        EXPECT_EQ(session.open(state), Outcome::EndProgram);
        // The log ends at the chosen name, so no later step ran, and the unload writer did not run
        // either.
        EXPECT_EQ(log.back(), name);
        EXPECT_EQ(session.mainWindow(), nullptr);
        EXPECT_FALSE(anyWindowShown());
    }
    // Checked after all four runs: none of them saved a window placement.
    EXPECT_TRUE(winpos().isEmpty());
}

TEST_F(SessionTest, ScreenSizeDecidesBetweenEndingAndMaximising)
{
    settings.setValue(core::keys::kWinpos, core::keys::kMainWindow, "0,1500,1500,9000,7000");
    {
        ui::MainWindowSession session(settings, messages, recordingSteps());
        session.setScreenSize([] { return QSize(640, 480); });
        // 640×480 is below the 800×600 minimum, so the session shows the message and ends.
        EXPECT_EQ(session.open(state), Outcome::EndProgram);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "800×600以上の画面でお使いください。");
        EXPECT_EQ(messages.shown[0].title, "実行不可能");
        // The screen check falls between the catalogues and readLastState.
        EXPECT_EQ(log.back(), "PAPER.SDT"); // the recent papers are never read
    }
    ui::MainWindowSession session(settings, messages, recordingSteps());
    // Exactly 800×600 passes the check, and the window opens maximised.
    session.setScreenSize([] { return QSize(800, 600); });
    ASSERT_EQ(session.open(state), Outcome::Continue);
    EXPECT_TRUE(session.mainWindow()->windowState().testFlag(Qt::WindowMaximized));
    session.close();
}

namespace {

// The whole start routine with the real session, in this process.
struct RunningProgram {
    // The members are built in declaration order, so settings, messages, temp and written exist
    // before session and start take them in the constructor.
    core::MemorySettingsStore settings;
    ui::QtMessages messages;
    QTemporaryDir temp;
    std::vector<QString> written;
    ui::MainWindowSession session;
    core::StartRoutine start;

    RunningProgram()
        : session(settings, messages, steps())
        , start(settings, messages, core::AppPaths(temp.path()), {})
    {
        session.setScreenSize([] { return QSize(1024, 768); });
    }
    // Only the unload writer is given, so every loading group is empty.
    core::MainWindowSteps steps()
    {
        core::MainWindowSteps s;
        s.writeOnUnload = {[this] { written.push_back("paper.his"); }};
        return s;
    }
    QString startFlag() const { return settings.value(core::keys::kBoot, core::keys::kStart, {}); }
};

} // namespace

TEST_F(SessionTest, ClosingTheMainWindowOnlyHidesItAndRunsTheExitPath)
{
    RunningProgram program;
    QString flagWhileRunning;
    // Close once the window is up: a cold start may take longer than any
    // fixed delay, and a close before the window shows would be lost.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *w = program.session.mainWindow();
        if (!w || !w->isVisible())
            return;
        closer.stop();
        // BOOT/START reads "1" while the window is up and "0" after the exit path.
        flagWhileRunning = program.startFlag();
        w->close();
    });
    closer.start(20);
    // One second back leaves slack when the stored exit time is compared.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_EQ(program.start.run(program.session), core::StartResult::Finished);
    EXPECT_EQ(flagWhileRunning, "1");
    EXPECT_EQ(program.written, std::vector<QString> {"paper.his"});
    EXPECT_EQ(program.startFlag(), "0");
    auto exit = core::fromDayNumber(
        program.settings.value(core::keys::kSysspx, core::keys::kLastExit, {}).toDouble());
    ASSERT_TRUE(exit);
    EXPECT_GE(*exit, before);
}

TEST_F(SessionTest, SigtermWhileAMessageBoxIsOpenEndsTheProgramThroughTheExitPath)
{
    ASSERT_TRUE(ui::SystemCloseRequest::installSignalHandlers());
    ui::SystemCloseRequest closeRequest;
    RunningProgram program;
    // The session reacts to this close request, which the installed handlers raise on SIGTERM.
    program.session.followCloseRequests(&closeRequest);

    test::ModalRescue rescue(5000);
    core::MessageAnswer answer = core::MessageAnswer::Yes;
    // A command of the main window asks something; the system asks the
    // program to close while the question is open.
    QTimer::singleShot(50, [&] {
        // SIGTERM is raised from inside the open message box. The box ends with Cancel, and the
        // routine still finishes, writing paper.his and clearing the start flag.
        test::onNextModal([](QWidget *) { std::raise(SIGTERM); });
        answer = program.messages.show("データのバックアップをします。", QString(),
            core::MessageIcon::None, core::MessageButtons::OkCancel);
    });
    EXPECT_EQ(program.start.run(program.session), core::StartResult::Finished);
    // A false rescued() means the close request ended the box, not the rescue timeout.
    EXPECT_FALSE(rescue.rescued());
    EXPECT_EQ(answer, core::MessageAnswer::Cancel);
    EXPECT_EQ(program.written, std::vector<QString> {"paper.his"});
    EXPECT_EQ(program.startFlag(), "0");
}
