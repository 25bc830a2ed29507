#pragma once
// How a failed copy is told: the system's error number sorted into the three
// failures the operator can act on (a full disk, a disk that refuses writing,
// a disk that is not there), anything else in the system's own words.

#include "core/messages.h"

#include <QString>

namespace yk::backup {

// The text for an errno value.
QString failureText(int error);

// The result of a copy operation. It is made on whichever thread copied and
// told on the window's thread.
struct CopyResult {
    int error = 0; // 0: success
    QString title; // the message title of the step that failed
    QString path; // the file that failed (not shown; for the tests and the log)

    bool ok() const { return error == 0; }
    QString text() const { return failureText(error); }

    static CopyResult success() { return {}; }
    static CopyResult failed(int error, QString title, QString path)
    {
        return {error, std::move(title), std::move(path)};
    }
};

// Titles of the failure messages.
inline const QString kSaveFailedTitle = QStringLiteral("保存失敗");
inline const QString kLoadFailedTitle = QStringLiteral("読み込み失敗");
inline const QString kFolderLoadFailedTitle = QStringLiteral("読込失敗");

// Shows the failure (error icon) and returns false, or returns true.
bool tellResult(const CopyResult &result, core::Messages &messages);

} // namespace yk::backup
