#pragma once
// One running copy of the program per user: the first start holds an
// exclusive lock on a file in the user's runtime folder; a second start finds
// it taken and ends. The kernel drops the lock when the holder ends in any
// way, so a crash never leaves a stale lock behind.

#include <QString>

namespace yk::platform {

class SingleInstance {
public:
    // $XDG_RUNTIME_DIR/Yuzorine.lock (Qt's runtime folder when unset).
    static QString defaultLockPath();

    explicit SingleInstance(QString lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this object now holds the lock (or held it already); false
    // when another holder has it. A lock file that cannot be created at all
    // counts as free: refusing to start would be worse than two copies.
    bool tryClaim();
    void release();

private:
    QString lockPath_;
    int fd_ = -1;
    bool held_ = false;
};

} // namespace yk::platform
