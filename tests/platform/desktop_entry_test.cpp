// The card program's desktop entry: found in the applications folders, its
// command line read as the desktop entry format writes it, and started on
// its own.

#include "platform/desktop_entry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace yk;

namespace {

// The cases cover a bare program, field codes such as %U and %f being dropped, a quoted path with
// spaces, escaped quotes and dollar signs inside a quoted argument, %% becoming one percent sign,
// and runs of blanks collapsing. An unclosed quote or an empty line gives an empty command.
TEST(DesktopEntry, ExecLinesBecomeTheProgramAndItsArguments)
{
    const struct {
        QString exec;
        QStringList command;
    } cases[] = {
        {"price", {"price"}},
        {"/opt/card/price --shop 3 %U", {"/opt/card/price", "--shop", "3"}},
        {"\"/opt/カード 印刷/price\" -f %f", {"/opt/カード 印刷/price", "-f"}},
        {"sh -c \"echo \\\"a b\\\" \\$HOME\"", {"sh", "-c", "echo \"a b\" $HOME"}},
        {"printf 100%%", {"printf", "100%"}},
        {"  spaced   out  ", {"spaced", "out"}},
        {"\"unclosed", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::desktopEntryCommand(c.exec), c.command) << c.exec.toStdString();
}

TEST(DesktopEntry, TheUsersEntryIsFoundAndStartedDetached)
{
    QTemporaryDir data;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME pointed at a fresh, empty temporary folder, the lookup must fail first.
    // This shows that the user's data folder is searched and that nothing was found there before
    // the entry was written.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    EXPECT_FALSE(platform::findDesktopEntry(QStringLiteral("price.desktop")).has_value());

    QDir(data.path()).mkpath(QStringLiteral("applications"));
    const QString marker = data.filePath(QStringLiteral("started"));
    QFile entry(data.filePath(QStringLiteral("applications/price.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The entry's Path becomes the working directory, so pwd writing the data folder into the
    // marker proves Path was honoured. The Exec under [Other Group] must be ignored, because only
    // the Desktop Entry group's Exec is run.
    entry.write("[Desktop Entry]\nType=Application\nName=カード\n"
                "Exec=/bin/sh -c \"pwd > '"
        + marker.toUtf8()
        + "'\"\n"
          "Path="
        + data.path().toUtf8() + "\n[Other Group]\nExec=false\n");
    entry.close();

    const std::optional<QString> found
        = platform::findDesktopEntry(QStringLiteral("price.desktop"));
    ASSERT_TRUE(found.has_value());
    ASSERT_TRUE(platform::startDesktopEntry(*found));
    QElapsedTimer clock;
    clock.start();
    // The process runs on its own, so the test polls in 20 ms steps for up to 10 seconds until the
    // marker has content.
    while (QFileInfo(marker).size() == 0 && clock.elapsed() < 10000)
        QThread::msleep(20);
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    // Both sides are compared with surrounding whitespace trimmed, and the expected folder is in
    // canonical form.
    EXPECT_EQ(QString::fromUtf8(started.readAll()).trimmed(), QDir(data.path()).canonicalPath());
    // Puts back the caller's XDG_DATA_HOME so later tests see the original data folder.
    qputenv("XDG_DATA_HOME", previous);
}

} // namespace
