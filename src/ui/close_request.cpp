#include "ui/close_request.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace yk::ui {

namespace {

int pipeFds[2] = {-1, -1};
std::atomic<bool> requestPending {false};

extern "C" void onCloseSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (pipeFds[1] >= 0) {
        ssize_t n = ::write(pipeFds[1], &byte, 1); // a full pipe already says it
        (void)n;
    }
    errno = savedErrno;
}

void cancelModal(QWidget *w)
{
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
    if (w->isVisible())
        w->hide(); // a window that refuses to close still must not block the exit
}

} // namespace

bool SystemCloseRequest::installSignalHandlers()
{
    if (pipeFds[0] < 0) {
        if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
    }
    struct sigaction sa = {};
    sa.sa_handler = onCloseSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    bool ok = true;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ok = ::sigaction(sig, &sa, nullptr) == 0 && ok;
    return ok;
}

SystemCloseRequest::SystemCloseRequest(QObject *parent)
    : QObject(parent)
{
    if (pipeFds[0] >= 0) {
        notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SystemCloseRequest::drainPipe);
    }
    qApp->installEventFilter(this);
}

SystemCloseRequest::~SystemCloseRequest()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool SystemCloseRequest::pending()
{
    return requestPending.load();
}

void SystemCloseRequest::clearPending()
{
    requestPending.store(false);
}

void SystemCloseRequest::drainPipe()
{
    char buf[64];
    while (::read(pipeFds[0], buf, sizeof buf) > 0) { }
    request();
}

void SystemCloseRequest::request()
{
    if (requestPending.exchange(true))
        return; // a second signal while closing changes nothing
    cancelModalWindows();
    emit requested();
}

void SystemCloseRequest::cancelModalWindows()
{
    // Bounded: each pass closes one window; a stack of dialogs is short.
    for (int i = 0; i < 64; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        cancelModal(modal);
    }
}

// A modal window opened after the request (by code that ran on when the
// previous one was cancelled) is cancelled as soon as it shows.
bool SystemCloseRequest::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && requestPending.load() && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow() && w->isModal()) {
            QPointer<QWidget> target(w);
            QMetaObject::invokeMethod(
                this,
                [target] {
                    if (target && target->isVisible())
                        cancelModal(target);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace yk::ui
