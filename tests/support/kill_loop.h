#pragma once
// Kills a writer at random moments: a forked child runs one write after the
// other until the parent kills it (SIGKILL) after a random delay, and the
// test then looks at what the files hold. Fork is used rather than a new
// process so that hundreds of kills take seconds.

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace yk::test {

// `kills` times: a child runs write(0), write(1), ... and is killed after up
// to maxDelayUs microseconds; then check(kill) runs in the test.
inline void killWhileWriting(int kills, int maxDelayUs, const std::function<void(int)> &write,
    const std::function<void(int)> &check, unsigned seed = 19)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, maxDelayUs);
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int i = 0;; ++i)
                write(i);
        }
        ::usleep(useconds_t(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        check(kill);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace yk::test
