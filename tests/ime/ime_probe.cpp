// A stand-in for the composing window in the input-method test: one name box
// with the window's object name. Like the program, it ends cleanly on
// SIGTERM and writes what was typed into its data folder at exit
// ($YUZORINE_DATA_DIR/probe.txt, UTF-8), so the test reads the result back
// the same way from either.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <csignal>

namespace {

volatile std::sig_atomic_t g_terminate = 0;

void onTerminate(int)
{
    g_terminate = 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGTERM, onTerminate);
    QApplication app(argc, argv);

    QWidget window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(QStringLiteral("yk-ime-probe"));
    auto *layout = new QVBoxLayout(&window);
    auto *name = new QLineEdit(&window);
    name->setObjectName(QStringLiteral("txtName_0"));
    layout->addWidget(name);
    window.resize(320, 80);
    window.show();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [] {
        if (g_terminate)
            QCoreApplication::quit();
    });
    poll.start(50);
    const int status = app.exec();

    QFile out(QDir(qEnvironmentVariable("YUZORINE_DATA_DIR", QStringLiteral(".")))
                  .filePath(QStringLiteral("probe.txt")));
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    out.write(name->text().toUtf8() + '\n');
    return status;
}
