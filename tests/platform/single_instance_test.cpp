#include "platform/single_instance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using yk::platform::SingleInstance;

namespace {

// Exit code of a child process that tries to claim the lock: 0 claimed,
// 1 taken. With holdForever the child keeps it until it is killed.
pid_t claimInChild(const QString &path, int readyPipe = -1)
{
    pid_t pid = fork();
    if (pid == 0) {
        SingleInstance s(path);
        bool claimed = s.tryClaim();
        if (readyPipe >= 0) {
            char c = claimed ? 1 : 0;
            [[maybe_unused]] auto n = write(readyPipe, &c, 1);
            pause(); // until killed: the lock is never released by hand
        }
        _exit(claimed ? 0 : 1);
    }
    return pid;
}

int exitCode(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(SingleInstance, SecondClaimFailsUntilTheFirstIsReleased)
{
    QTemporaryDir temp;
    const QString path = temp.path() + "/run/Yuzorine.lock";
    SingleInstance first(path), second(path);
    ASSERT_TRUE(first.tryClaim());
    EXPECT_TRUE(first.tryClaim()); // holding it already
    EXPECT_FALSE(second.tryClaim());
    EXPECT_EQ(exitCode(claimInChild(path)), 1);

    first.release();
    EXPECT_TRUE(second.tryClaim());
    second.release();
    EXPECT_EQ(exitCode(claimInChild(path)), 0);
}

TEST(SingleInstance, AKilledHolderLeavesNoStaleLock)
{
    QTemporaryDir temp;
    const QString path = temp.path() + "/Yuzorine.lock";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t holder = claimInChild(path, fds[1]);
    char claimed = 0;
    ASSERT_EQ(read(fds[0], &claimed, 1), 1);
    ASSERT_EQ(claimed, 1);

    SingleInstance me(path);
    EXPECT_FALSE(me.tryClaim());
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(me.tryClaim());
    close(fds[0]);
    close(fds[1]);
}
