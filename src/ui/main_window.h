#pragma once
// The main window. Closing it from outside the program (title bar, window
// manager, logout) only hides it; hiding it ends the main loop, and the exit
// path then writes everything back before the window is destroyed.

#include <QMainWindow>

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(sheet::SheetDocument *document = nullptr, QWidget *parent = nullptr);

signals:
    // The window is no longer shown (not merely minimised).
    void hidden();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

} // namespace yk::ui
