#pragma once
// Where the program keeps its data: the DataFolder and its sub-folders, and
// where the factory pictures and built-in resources come from.

#include <QString>
#include <QStringList>

namespace yk::core {

class AppPaths {
public:
    // The folder in YUZORINE_DATA_DIR when set, otherwise the per-user data
    // folder ($XDG_DATA_HOME/Yuzorine).
    static QString defaultDataFolder();

    explicit AppPaths(QString dataFolder);

    const QString &dataFolder() const { return dataFolder_; }
    // A file directly in the DataFolder.
    QString file(const QString &name) const;

    QString npict() const { return sub(QStringLiteral("NPICT")); }
    QString templates() const { return sub(QStringLiteral("Template")); }
    QString frames() const { return sub(QStringLiteral("Frame")); }
    QString musubi() const { return sub(QStringLiteral("Musubi")); }
    QString backgrounds() const { return sub(QStringLiteral("Bkgd")); }
    QString logos() const { return sub(QStringLiteral("Logo")); }
    QString backup() const { return sub(QStringLiteral("Backup")); }
    QString patterns() const { return sub(QStringLiteral("Pattern")); }

    // The eight sub-folders in the order the start routine creates them.
    static const QStringList &subFolderNames();
    // The picture folders in seeding order: Template, Frame, Musubi, Bkgd, Logo.
    static const QStringList &pictureFolderNames();

    QString sub(const QString &name) const;

    // The seed folder of a picture folder ("Org" + name): the one in the
    // DataFolder when present, otherwise the program's factory resources.
    QString seedFolder(const QString &pictureFolder) const;

private:
    QString dataFolder_;
};

// The program's own resources (built-in data, factory pictures, font
// aliases): <program>/../share/yuikaza, the source tree's for a program run
// from the build tree, else yuikaza in the desktop's data folders.
QString resourceFolder();

} // namespace yk::core
