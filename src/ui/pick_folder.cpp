/*
 * Asks for a folder with the desktop's folder dialog and returns it cleaned by QDir::cleanPath, or
 * an empty string when none was chosen.
 */
#include "ui/pick_folder.h"

#include <QDir>
#include <QFileDialog>

namespace yk::ui {

QString pickFolder(QWidget *owner, const QString &initialFolder)
{
    QString chosen = QFileDialog::getExistingDirectory(owner,
        QStringLiteral("フォルダを選択してください。"), initialFolder, QFileDialog::ShowDirsOnly);
    return chosen.isEmpty() ? QString() : QDir::cleanPath(chosen);
}

} // namespace yk::ui
