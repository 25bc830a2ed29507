#pragma once
// Driving a dialog's widgets as the operator does: clicks on buttons and
// cells found by object name, Japanese text committed by the input method.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace yk::test {

template <typename T> T *child(const QWidget *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// A click in the middle of the widget; a disabled button ignores it.
inline void clickOn(const QWidget *parent, const QString &name)
{
    if (QWidget *w = child<QWidget>(parent, name))
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline void doubleClickOn(const QWidget *parent, const QString &name)
{
    if (QWidget *w = child<QWidget>(parent, name))
        QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline bool enabled(const QWidget *parent, const QString &name)
{
    const QWidget *w = child<QWidget>(parent, name);
    return w && w->isEnabled();
}

// Replaces the box's text as the input method commits it.
inline void typeInto(const QWidget *parent, const QString &name, const QString &text)
{
    auto *edit = child<QLineEdit>(parent, name);
    if (!edit)
        return;
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
}

} // namespace yk::test
