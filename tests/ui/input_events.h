#pragma once
// The operator's mouse, keys and wheel for widget tests: the events a real
// click or key press delivers, sent straight to the widget.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace yk::test {

inline void mousePress(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void mouseRelease(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void mouseClick(QWidget *w)
{
    const QPoint centre = w->rect().center();
    mousePress(w, centre);
    mouseRelease(w, centre);
}

inline void keyClick(QWidget *w, int key, const QString &text = QString(),
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// One wheel movement of angleY eighths of a degree (120 is one notch).
inline void wheel(QWidget *w, int angleY)
{
    const QPointF pos = w->rect().center();
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, angleY), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace yk::test
