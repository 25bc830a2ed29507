#pragma once
// Drawing text and writing PDF need a QGuiApplication; the test programs
// start without one. Call guiApp() first in a test that draws without
// widgets (widget tests use gui_application.h).

#include <QGuiApplication>

namespace yk::test {

inline QGuiApplication *guiApp()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return app;
    static int argc = 1;
    static char name[] = "yk-test";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    return app;
}

} // namespace yk::test
