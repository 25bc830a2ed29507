/*
 * Runs a copy job on a worker thread behind a small non-modal window and a wait cursor. A local
 * event loop blocks the caller until the thread finishes, and then the job's result is returned.
 * automaticBackupEnvironment gives the automatic backups the current time, the last exit read from
 * the store, and this runner with no owner.
 */
#include "ui/backup_progress.h"

#include "core/day_number.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace yk::ui {

backup::CopyResult runCopyWithProgress(const backup::ProgressTexts &texts,
    const std::function<backup::CopyResult()> &job, QWidget *owner)
{
    // CustomizeWindowHint with only the title hint leaves the window without a close button.
    QDialog window(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setObjectName(QStringLiteral("frmBackupProg"));
    window.setWindowTitle(texts.caption);
    auto *layout = new QVBoxLayout(&window);
    for (const QString &line : {texts.line1, texts.line2}) {
        auto *label = new QLabel(line, &window);
        layout->addWidget(label);
    }
    window.setModal(false);
    window.show();

    backup::CopyResult result;
    // The worker writes result; it is read only after wait(), which orders that write before the
    // read.
    std::unique_ptr<QThread> worker(QThread::create([&result, &job] { result = job(); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    // The operator cannot stop a copy half-way: input to the program's
    // windows waits, painting goes on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished has ended the loop; wait() makes sure the thread has fully stopped before the
    // unique_ptr destroys it.
    worker->wait();
    QGuiApplication::restoreOverrideCursor();
    return result;
}

backup::AutomaticBackupEnvironment automaticBackupEnvironment(const core::SettingsStore &store)
{
    backup::AutomaticBackupEnvironment env;
    env.now = QDateTime::currentDateTime();
    // SYSSPX/LFR holds the previous run's end until this run ends.
    env.lastExit = core::readLastExitTime(store, env.now);
    env.runCopy
        = [](const backup::ProgressTexts &texts, const std::function<backup::CopyResult()> &job) {
              return runCopyWithProgress(texts, job);
          };
    return env;
}

} // namespace yk::ui
