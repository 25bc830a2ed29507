#pragma once
// The small window shown while the main window loads (frmStart). The mouse
// pointer is an hourglass while it is shown.

#include <QWidget>

namespace yk::ui {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);
    ~SplashWindow() override;

    // Shows the window and paints it at once: the loading that follows does
    // not return to the event loop.
    void showNow();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setBusyCursor(bool busy);
    bool busyCursor_ = false;
};

} // namespace yk::ui
