/*
 * Checks that the configuration folder is XDG_CONFIG_HOME with its trailing slash dropped and
 * Yuzorine added, and that the desktop folder ends without a slash.
 */
#include "platform/shell_folders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk::platform;

TEST(ShellFolders, ConfigurationFolderWithoutTrailingSlash)
{
    QTemporaryDir temp;
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (temp.path() + "/conf/").toLocal8Bit());
    EXPECT_EQ(windowsFolder(), temp.path() + "/conf/Yuzorine");
    // The variable is put back, or unset again, so later tests see the real environment.
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", old);
    else
        qunsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(desktopFolder().endsWith(u'/'));
}
