// ゆいかざ: the program's entry. main prepares the application and runs the
// program from start to exit.

#include "ui/application_setup.h"
#include "ui/close_request.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Before anything else: a logout during start-up must still end cleanly.
    yk::ui::SystemCloseRequest::installSignalHandlers();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yuzorine"));
    yk::ui::setUpApplication(app);
    return yk::ui::runProgram(app);
}
