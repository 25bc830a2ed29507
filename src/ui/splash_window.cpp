/*
 * A small window with a title bar and no other requested window buttons, shown during start-up. It
 * holds the application's wait cursor from show until hide or destruction. busyCursor_ pairs each
 * push of the override cursor with exactly one pop, whichever of hideEvent or the destructor comes
 * first. showNow sizes the window, centres it on the primary screen's available area and paints it
 * without taking user input.
 */
#include "ui/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace yk::ui {

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("起動中"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(12);
    for (const QString &text :
        {QStringLiteral("しばらくお待ちください。"), QStringLiteral("初期化中です")}) {
        auto *label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    // The window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

SplashWindow::~SplashWindow()
{
    // A splash destroyed while still shown also gives the cursor back.
    setBusyCursor(false);
}

void SplashWindow::showNow()
{
    // Sizes the window first, so rect() below already has its final size.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // With an available area of 1920 × 1040 at the origin, the centre is (959, 519); a 300 ×
        // 100 window has a rect centre of (149, 49) and moves to (810, 470).
        move(area.center() - rect().center());
    }
    show();
    raise();
    // Paint now; user input waits until the main window is up.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setBusyCursor(true);
}

void SplashWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only a hide that leaves the widget not visible gives the cursor back.
    if (!isVisible())
        setBusyCursor(false);
}

void SplashWindow::setBusyCursor(bool busy)
{
    // QApplication stacks override cursors, so a second push or a second restore would unbalance
    // that stack.
    if (busy == busyCursor_)
        return;
    busyCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace yk::ui
