/*
 * Checks that runCopyWithProgress runs the copy on another thread, shows the progress window with
 * both text lines while it runs, and returns the copy's result with the window gone.
 */
#include "support/gui_application.h"
#include "ui/backup_progress.h"

#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

using namespace yk;

TEST(BackupProgress, TheCopyRunsOffTheWindowThreadWhileItsWindowShows)
{
    test::guiApplication();
    // Atomic because the timer writes it on the window's thread while the worker reads it.
    std::atomic<bool> release {false};
    bool shownWhileCopying = false;
    QStringList lines;
    // While the worker waits, the window's thread goes on handling events.
    QTimer::singleShot(50, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmBackupProg" && w->isVisible()) {
                shownWhileCopying = true;
                for (QLabel *l : w->findChildren<QLabel *>())
                    lines << l->text();
            }
        release = true;
    });
    Qt::HANDLE worker = nullptr;
    const backup::CopyResult r = ui::runCopyWithProgress(backup::monthlyBackupTexts(), [&] {
        worker = QThread::currentThreadId();
        while (!release)
            QThread::msleep(5);
        return backup::CopyResult::failed(ENOSPC, backup::kSaveFailedTitle, "x");
    });
    EXPECT_NE(worker, QThread::currentThreadId());
    EXPECT_TRUE(shownWhileCopying);
    EXPECT_EQ(lines,
        (QStringList {backup::monthlyBackupTexts().line1, backup::monthlyBackupTexts().line2}));
    EXPECT_EQ(r.error, ENOSPC);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "frmBackupProg" && w->isVisible());
}
