#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C in a terminal) are a
// close request from the system: any open message box or dialog is cancelled
// and the main window hides, so the exit path runs and writes everything back.
//
// The signal handler only writes a byte into a pipe; the event loop picks it
// up through a socket notifier and does the real work outside the handler.

#include <QObject>

class QSocketNotifier;

namespace yk::ui {

class SystemCloseRequest : public QObject {
    Q_OBJECT
public:
    // Installs the handlers. Call first thing in main: a signal that arrives
    // before the event loop runs is kept in the pipe until it does.
    static bool installSignalHandlers();

    // Watches the pipe; needs the application object. One per program.
    explicit SystemCloseRequest(QObject *parent = nullptr);
    ~SystemCloseRequest() override;

    // True once a close request has arrived: message boxes then answer with
    // their safe default at once instead of waiting for an operator who has
    // gone, and every modal window that opens is cancelled.
    static bool pending();
    // Forgets an earlier request (tests that run several sessions in one
    // process).
    static void clearPending();

    // Cancels every open modal window, innermost first.
    static void cancelModalWindows();

public slots:
    // Acts as if a signal had arrived (the program's own requests, tests).
    void request();

signals:
    // After the modal windows have been cancelled.
    void requested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drainPipe();

    QSocketNotifier *notifier_ = nullptr;
};

} // namespace yk::ui
