#include "ui/main_window.h"

#include <QCloseEvent>
#include <QHideEvent>

namespace yk::ui {

MainWindow::MainWindow(sheet::SheetDocument *, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("deruzuruv「ゆいかざ」"));
    setCentralWidget(new QWidget(this));
    resize(800, 600);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // Minimising sends a hide event too, but the window stays "shown".
    if (!isVisible())
        emit hidden();
}

} // namespace yk::ui
