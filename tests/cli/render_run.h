#pragma once
// Runs the built yuikaza-render as a shop's script would, and gives back what
// it printed and how it ended.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace yk::test {

struct RenderRun {
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QString err;
};

inline RenderRun runRender(const QStringList &arguments, const QString &workingFolder = QString(),
    int timeoutMs = 60000, QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(QStringLiteral(YK_RENDER_PROGRAM), arguments);
    RenderRun r;
    r.finished = p.waitForFinished(timeoutMs);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace yk::test
