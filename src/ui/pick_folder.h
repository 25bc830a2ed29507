#pragma once
// The folder chooser used by the backup and import dialogs.

#include <QString>

class QWidget;

namespace yk::ui {

// Shows a folder chooser over owner, titled "フォルダを選択してください。",
// opened at initialFolder when that is not empty. Returns the chosen folder
// (no trailing "/"), or "" when the operator cancels.
QString pickFolder(QWidget *owner, const QString &initialFolder);

} // namespace yk::ui
