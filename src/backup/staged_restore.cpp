/*
 * Loads a backup into the DataFolder in two phases. restorePlan or conversionPlan lists each
 * source file with its name in the DataFolder. restore copies everything into the staging folder's
 * new subfolder and compares sizes. Only when every file has arrived does swapIn move the local
 * files into old and the staged ones into place, recording each rename and created folder in a
 * MoveJournal. A failure during the swap undoes the journal in reverse, and the staging folder is
 * deleted at the end whatever the outcome.
 */
#include "backup/staged_restore.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <utility>

namespace yk::backup {

namespace {

void addNamed(
    RestorePlan &plan, const QString &location, const QStringList &names, const QString &title)
{
    for (const QString &name : names) {
        const QString source = location + u'/' + name;
        // Empty slots and files absent from the backup are left out of the plan.
        if (!name.isEmpty() && QFileInfo(source).isFile())
            plan.files.push_back({source, name, title});
    }
}

// The moves of a swap, kept so that they can be undone in reverse order.
class MoveJournal {
public:
    explicit MoveJournal(FileAccess &fs)
        : fs_(fs)
    {
    }

    // Only renames that succeeded are recorded, so undo reverses exactly what happened.
    int move(const QString &from, const QString &to)
    {
        const int error = fs_.rename(from, to);
        if (error == 0)
            done_.emplace_back(from, to);
        return error;
    }
    int makeFolder(const QString &path)
    {
        // A folder that already exists is not recorded, so undo never removes it.
        if (QFileInfo(path).isDir())
            return 0;
        const int error = fs_.makeFolder(path);
        if (error == 0)
            madeFolders_ << path;
        return error;
    }
    void undo()
    {
        // Going backwards, a staged file that replaced a local one is moved back out before the
        // local file returns to its place.
        for (auto it = done_.rbegin(); it != done_.rend(); ++it)
            fs_.rename(it->second, it->first);
        for (auto it = madeFolders_.crbegin(); it != madeFolders_.crend(); ++it)
            QDir().rmdir(*it);
        done_.clear();
        madeFolders_.clear();
    }

private:
    FileAccess &fs_;
    std::vector<std::pair<QString, QString>> done_;
    QStringList madeFolders_;
};

QString folderOf(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(u'/');
    // "Template/a.emf" gives "Template"; "NOSHI.INI" gives an empty string.
    return slash < 0 ? QString() : name.left(slash);
}

CopyResult stage(const RestorePlan &plan, const QString &incoming, FileAccess &fs)
{
    for (const RestoreFile &f : plan.files) {
        const QString folder = folderOf(f.name);
        if (!folder.isEmpty())
            if (const int error = fs.makeFolder(incoming + u'/' + folder); error != 0)
                return CopyResult::failed(error, f.title, incoming);
        const QString staged = incoming + u'/' + f.name;
        if (const int error = fs.copyFile(f.source, staged); error != 0)
            return CopyResult::failed(error, f.title, f.source);
        // A stick that lost contact may hand over less than it holds.
        const qint64 expected = fileSize(f.source);
        // A source that vanished after the copy reports ENOENT, a staged file of another size EIO;
        // both read as a disk that is not ready.
        if (expected < 0 || fileSize(staged) != expected)
            return CopyResult::failed(expected < 0 ? ENOENT : EIO, f.title, f.source);
    }
    return CopyResult::success();
}

CopyResult swapIn(const core::AppPaths &paths, const RestorePlan &plan, const QString &incoming,
    const QString &outgoing, MoveJournal &journal)
{
    const QString data = paths.dataFolder();
    auto failed = [](int error, const QString &path) {
        return CopyResult::failed(error, kFolderLoadFailedTitle, path);
    };
    for (const QString &folder : plan.replacedFolders) {
        if (int error = journal.makeFolder(outgoing + u'/' + folder); error != 0)
            return failed(error, outgoing);
        // Every local file of a replaced folder moves aside first, so files only the local folder
        // had do not remain after the load.
        for (const QString &name : plainFiles(data + u'/' + folder))
            if (int error = journal.move(
                    data + u'/' + folder + u'/' + name, outgoing + u'/' + folder + u'/' + name);
                error != 0)
                return failed(error, name);
    }
    for (const RestoreFile &f : plan.files) {
        const QString local = data + u'/' + f.name;
        const QString folder = folderOf(f.name);
        if (!folder.isEmpty()) {
            if (int error = journal.makeFolder(data + u'/' + folder); error != 0)
                return CopyResult::failed(error, f.title, local);
            if (int error = journal.makeFolder(outgoing + u'/' + folder); error != 0)
                return CopyResult::failed(error, f.title, outgoing);
        }
        // A local file is moved aside only when present; a file new to the DataFolder simply moves
        // in.
        if (QFileInfo(local).isFile())
            if (int error = journal.move(local, outgoing + u'/' + f.name); error != 0)
                return CopyResult::failed(error, f.title, local);
        if (int error = journal.move(incoming + u'/' + f.name, local); error != 0)
            return CopyResult::failed(error, f.title, local);
    }
    return CopyResult::success();
}

} // namespace

RestorePlan restorePlan(const BackupSet &set, const QString &location, LoadParts parts)
{
    RestorePlan plan;
    addNamed(plan, location, set.dataFiles, kLoadFailedTitle);
    if (parts.pictureFiles)
        addNamed(plan, location, set.pictureFiles, kLoadFailedTitle);
    if (parts.pictureFolders) {
        for (const QString &folder : set.pictureFolders) {
            if (folder.isEmpty())
                continue;
            const QString source = location + u'/' + folder;
            const QStringList names = plainFiles(source);
            // An empty or missing folder of the backup leaves the local one
            // as it is.
            if (names.isEmpty())
                continue;
            // Only a backup folder with files replaces its local folder.
            plan.replacedFolders << folder;
            for (const QString &name : names)
                plan.files.push_back(
                    {source + u'/' + name, folder + u'/' + name, kFolderLoadFailedTitle});
        }
    }
    return plan;
}

namespace {

const std::pair<const char *, const char *> kOldNames[] = {
    {"NSCSTR.001", "CSTR.DIC"},
    {"NSPP.001", "PAPER.SDT"},
    {"NSOM.001", "OMOTE.SDT"},
    {"NSINI.001", "NOSHI.INI"},
    {"NSTKI.001", "TOKUI.DAT"},
    {"NSPTN.001", "PATTERN.DAT"},
    {"NSSOE.001", "SOEGAKI.SDT"},
};

} // namespace

bool hasOldFormatBackup(const QString &location)
{
    // The pattern source of the oldest version alone does not make one: a
    // stick may hold it beside a backup of today's kind.
    for (const auto &[old, now] : kOldNames)
        if (QLatin1StringView(old) != QLatin1StringView("NSTKI.001")
            && QFileInfo(location + u'/' + QLatin1StringView(old)).isFile())
            return true;
    return false;
}

RestorePlan conversionPlan(const QString &location)
{
    RestorePlan plan;
    for (const auto &[old, now] : kOldNames) {
        const QString source = location + u'/' + QLatin1StringView(old);
        if (QFileInfo(source).isFile())
            plan.files.push_back({source, QString::fromLatin1(now), kLoadFailedTitle});
    }
    return plan;
}

CopyResult restore(const core::AppPaths &paths, const RestorePlan &plan, FileAccess &fs)
{
    const QString staging = paths.file(kStagingFolder);
    const QString incoming = staging + QStringLiteral("/new");
    const QString outgoing = staging + QStringLiteral("/old");
    // Failures while preparing the staging folders carry the title of the plan's first file.
    const QString title = plan.files.empty() ? kLoadFailedTitle : plan.files.front().title;
    // What an earlier load left when the machine went down mid-way.
    QDir(staging).removeRecursively();
    // The parent comes first, so the two subfolders can be made inside it.
    for (const QString &folder : {staging, incoming, outgoing})
        if (int error = fs.makeFolder(folder); error != 0) {
            QDir(staging).removeRecursively();
            return CopyResult::failed(error, title, folder);
        }

    // A failure while staging touches nothing in the DataFolder, so there is nothing to undo.
    CopyResult r = stage(plan, incoming, fs);
    if (r.ok()) {
        MoveJournal journal(fs);
        r = swapIn(paths, plan, incoming, outgoing, journal);
        if (!r.ok())
            journal.undo();
    }
    // After success this also deletes the replaced local files kept in old.
    QDir(staging).removeRecursively();
    return r;
}

CopyResult loadBackup(const core::AppPaths &paths, const BackupSet &set, LoadParts parts,
    const QString &location, FileAccess &fs)
{
    // Checked first, so a missing location never clears or creates the staging folder.
    if (!QFileInfo(location).isDir())
        return CopyResult::failed(ENOENT, kLoadFailedTitle, location);
    return restore(paths, restorePlan(set, location, parts), fs);
}

} // namespace yk::backup
