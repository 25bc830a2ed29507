#include "design/photo_folder.h"

#include "core/day_number.h"
#include "design/print_history.h"
#include "design/record_store.h"
#include "platform/code_page.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cmath>

namespace yk::design {

namespace {

constexpr int kPhotoFileLine = 61;
// A pattern entry: its slot line and its name line, then the record.
constexpr int kPatternFramingLines = 2;

// The photo files of every entry of a store of records with `framing`
// lines before each, dead entries of PATTERN.DAT included.
std::optional<QStringList> storePhotos(const QString &path, int framing)
{
    QFile f(path);
    if (!f.exists())
        return QStringList();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const StoreLines lines(f.readAll());
    QStringList files;
    StoreWalker walk(lines, framing);
    while (std::optional<StoredEntry> e = walk.next()) {
        if (e->linesPresent < kPhotoFileLine)
            continue;
        const QByteArrayView line = lines.line(e->recordLine(kPhotoFileLine));
        if (!line.trimmed().isEmpty())
            files << platform::fromSjis(line.toByteArray());
    }
    return files;
}

} // namespace

std::optional<QStringList> referencedPhotos(const QString &dataFolder,
                                            const QString &currentPhotoFile)
{
    QStringList names;
    if (!currentPhotoFile.isEmpty())
        names << currentPhotoFile;
    const QDir folder(dataFolder);
    const std::optional<QStringList> history = PrintHistory(dataFolder).photoFiles();
    const std::optional<QStringList> patterns =
        storePhotos(folder.filePath(QStringLiteral("PATTERN.DAT")), kPatternFramingLines);
    // The last design of NOSHI.DEF too: at start-up the purge runs before it
    // is read back, and its photo must outlive the purge.
    const std::optional<QStringList> last =
        storePhotos(folder.filePath(QStringLiteral("NOSHI.DEF")), 0);
    if (!history || !patterns || !last)
        return std::nullopt;
    // No limit on the count: a photo still named somewhere is never deleted.
    return names + *history + *patterns + *last;
}

int cleanPhotoFolder(const QString &dataFolder, const QString &currentPhotoFile)
{
    const std::optional<QStringList> referenced = referencedPhotos(dataFolder, currentPhotoFile);
    if (!referenced)
        return 0;
    const QSet<QString> keep(referenced->begin(), referenced->end());
    QDir npict(QDir(dataFolder).filePath(QStringLiteral("NPICT")));
    int deleted = 0;
    for (const QString &name :
         npict.entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden)) {
        if (!keep.contains(name) && npict.remove(name))
            ++deleted;
    }
    return deleted;
}

QString newPhotoFileName(const QString &folder, const QString &extension, const QDateTime &now)
{
    const QDir dir(folder);
    auto n = static_cast<long long>(std::floor(8192.0 * core::toDayNumber(now)));
    QString name;
    do {
        name = QString::number(n, 16).toUpper() + u'.' + extension;
        ++n;
    } while (dir.exists(name));
    return name;
}

} // namespace yk::design
