#pragma once
// Acting on modal windows from a test: the action runs on the first modal
// window that shows, from inside its event loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace yk::test {

inline void onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 5000)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, action, clock, timeoutMs] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal || clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (modal)
                action(modal);
        }
    });
    timer->start();
}

// A test that waits for the program to close a modal window must not hang
// when it does not: after the time limit the modal windows are hidden here
// and rescued() says so. The timer ends with the object.
class ModalRescue {
public:
    explicit ModalRescue(int ms)
    {
        QTimer::singleShot(ms, &context_, [this] {
            while (QWidget *m = QApplication::activeModalWidget()) {
                rescued_ = true;
                m->hide();
            }
        });
    }
    bool rescued() const { return rescued_; }

private:
    QObject context_;
    bool rescued_ = false;
};

template <typename T> T *findChildWithText(QWidget *parent, const QString &text)
{
    for (T *w : parent->findChildren<T *>())
        if (w->text() == text)
            return w;
    return nullptr;
}

} // namespace yk::test
