#pragma once
// The lock that two programs sharing one data folder (a shop's shared disk,
// two counters) take around every read-modify-write of a store: the print
// history, the patterns, the catalogues, the lists. The second program waits
// a short time for the first to finish; when the lock stays taken it says
// that the data is in use and changes nothing.

#include <QLockFile>
#include <QString>

#include <memory>

namespace yk::platform {

class DataLock {
public:
    // How long the second program waits before it gives up.
    static constexpr int kWaitMs = 4000;
    static const QString &lockFileName(); // .yuikaza.lock, hidden from backups

    // Takes the lock of `folder`, waiting up to waitMs.
    explicit DataLock(const QString &folder, int waitMs = kWaitMs);
    ~DataLock();
    DataLock(const DataLock &) = delete;
    DataLock &operator=(const DataLock &) = delete;

    bool held() const { return held_; }
    // Why the lock is not held, in the program's words.
    QString failure() const;

    // The message for a lock that stays taken.
    static QString inUseMessage();

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

// Writes a whole store file (replaceFile) under the lock of its folder.
bool replaceStoreFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace yk::platform
