#pragma once
// The one QApplication of a widget test program, created on first use.
// Include only from tests that link the UI library.

#include <QApplication>

namespace yk::test {

inline QApplication &guiApplication()
{
    static int argc = 1;
    static char name[] = "yk_ui_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        auto *a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

} // namespace yk::test
