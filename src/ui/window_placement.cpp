/*
 * Saves and restores a window's placement under its key of WINPOS. Saving formats the state, frame
 * rectangle and screen DPI through the core helpers. Restoring asks the core for a plan, then
 * maximises, moves or sizes the window. Stored sizes are outer sizes, so the frame is subtracted.
 * Because the frame is unknown before the first show, a one-shot event filter applies the size
 * again just after the window appears.
 */
#include "ui/window_placement.h"

#include "core/settings_keys.h"
#include "core/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace yk::ui {

namespace {

QScreen *screenOf(const QWidget *w)
{
    QScreen *s = w->screen();
    // A widget not yet on a screen may have none, and the primary screen's DPI is used then.
    return s ? s : QGuiApplication::primaryScreen();
}

core::WindowShowState stateOf(const QWidget *w)
{
    if (w->isMinimized())
        return core::WindowShowState::Minimised;
    if (w->isMaximized())
        return core::WindowShowState::Maximised;
    return core::WindowShowState::Normal;
}

// The stored size is the outer one; the window system sizes the inside, so
// the frame is taken off. It is known only once the window has been shown.
void applyOuterSize(QWidget *w, std::optional<int> outerWidth, std::optional<int> outerHeight)
{
    // Only a normal window is resized; in the other states the stored size is ignored.
    if (w->isMaximized() || w->isMinimized() || w->isFullScreen())
        return;
    // Example: frame geometry 820x640 around a 800x600 inside gives a frame of 20x40, so a stored
    // outer width of 820 becomes an inner width of 800; std::max keeps each side at least 1.
    const QSize frame = w->frameGeometry().size() - w->geometry().size();
    QSize s = w->size();
    if (outerWidth)
        s.setWidth(std::max(1, *outerWidth - frame.width()));
    if (outerHeight)
        s.setHeight(std::max(1, *outerHeight - frame.height()));
    w->resize(s);
}

// Sizes a window that has not been shown yet once more right after it is:
// without this the frame would be added to the stored size on every run.
class OuterSizeOnShow : public QObject {
public:
    OuterSizeOnShow(QWidget *w, std::optional<int> width, std::optional<int> height)
        : QObject(w)
        , width_(width)
        , height_(height)
    {
        w->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // The guarded pointer turns null if the window is destroyed before the queued call
            // runs.
            QPointer<QWidget> w = static_cast<QWidget *>(watched);
            auto width = width_, height = height_;
            // Queued rather than applied at once, so the size is set after the show has been
            // handled.
            QTimer::singleShot(0, w, [w, width, height] {
                if (w)
                    applyOuterSize(w, width, height);
            });
            // Fires only once: the filter detaches and deletes itself, and returning false lets
            // the show go on.
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::optional<int> width_, height_;
};

} // namespace

bool isResizable(const QWidget *window)
{
    if (window->minimumSize() == window->maximumSize())
        return false;
    if (window->layout() && window->layout()->sizeConstraint() == QLayout::SetFixedSize)
        return false;
    return !(window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

void saveWindowPlacement(core::SettingsStore &settings, const QString &key, const QWidget *window)
{
    QScreen *screen = screenOf(window);
    settings.setValue(core::keys::kWinpos, key,
        core::formatWindowPlacement(stateOf(window), window->frameGeometry(),
            screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()));
}

void restoreWindowPlacement(
    const core::SettingsStore &settings, const QString &key, QWidget *window)
{
    QScreen *screen = screenOf(window);
    const core::PlacementPlan plan
        = core::planWindowPlacement(settings.value(core::keys::kWinpos, key), isResizable(window),
            screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
    if (plan.maximise) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    if (plan.left || plan.top) {
        QPoint p = window->pos();
        window->move(plan.left.value_or(p.x()), plan.top.value_or(p.y()));
    }
    if (plan.width || plan.height) {
        applyOuterSize(window, plan.width, plan.height);
        // Created only for a hidden window; it is parented to the window, so it is deleted with
        // it.
        if (!window->isVisible())
            new OuterSizeOnShow(window, plan.width, plan.height);
    }
}

} // namespace yk::ui
