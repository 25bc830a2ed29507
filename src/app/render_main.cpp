// yuikaza-render: the command-line renderer. It needs no display: without a
// platform named in QT_QPA_PLATFORM it draws off-screen.

#include "cli/render_tool.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Standard error carries the program's own messages; Qt's notes about its
// environment (no runtime folder, font fallbacks) would bury them. They are
// shown when YK_RENDER_QT_MESSAGES is set.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const bool verbose = !qEnvironmentVariableIsEmpty("YK_RENDER_QT_MESSAGES");
    if (verbose || type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtQuiet);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Yuzorine"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return yk::cli::runRenderTool(QGuiApplication::arguments().mid(1), out, err);
}
