#include "design/photo_folder_cleaning.h"

#include "design/design_record.h"
#include "platform/code_page.h"
#include "platform/file_check.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace yk::design {

namespace {

constexpr int kPhotoLine = 61; // of the design record

} // namespace

bool collectRecordPhotos(const QString &storePath, int linesBefore, QStringList &names)
{
    QFile f;
    const platform::FileCheck check
        = platform::openDataFile(f, storePath, platform::kMaxRecordStoreBytes);
    // An absent store adds no names and does not stop the cleaning.
    if (check.state == platform::FileState::Absent)
        return true;
    if (!check.readable())
        return false;
    const QByteArray bytes = f.readAll();
    // A read error after the file opened counts as an unreadable store.
    if (f.error() != QFileDevice::NoError)
        return false;
    // Line ends of any kind; a record's lines are counted from its version.
    QList<QByteArray> lines = bytes.split('\n');
    // Dropping a trailing CR makes CR LF files split like LF files; a bare CR stays inside its
    // line.
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    qsizetype at = 0;
    // Each pass skips the framing lines and then one record, so with linesBefore 1 an entry spans
    // one header line plus the record's lines.
    while (at + linesBefore < lines.size()) {
        at += linesBefore;
        bool ok = false;
        const int version = lines[at].trimmed().toInt(&ok);
        // A version that is no number parses as 0 and counts as an old record's length.
        const int count
            = version == kDesignRecordVersion ? kDesignRecordLines : kOldDesignRecordLines;
        const qsizetype photo = at + kPhotoLine - 1;
        if (photo < lines.size() && !lines[photo].trimmed().isEmpty())
            names << platform::fromSjis(lines[photo]);
        at += count;
    }
    return true;
}

void cleanPhotoFolder(const QString &dataFolder, const QString &currentPhotoFile)
{
    const QDir data(dataFolder);
    QStringList names;
    if (!currentPhotoFile.isEmpty())
        names << currentPhotoFile;
    // If either store fails, the function returns before any file is removed.
    if (!collectRecordPhotos(data.filePath(QStringLiteral("NOSHI.HIS")), 1, names)
        || !collectRecordPhotos(data.filePath(QStringLiteral("PATTERN.DAT")), 2, names))
        return;
    const QSet<QString> kept(names.begin(), names.end());
    QDir npict(data.filePath(QStringLiteral("NPICT")));
    npict.setNameFilters({QStringLiteral("*.jpg")});
    npict.setFilter(QDir::Files);
    // A remove that fails is passed over silently.
    for (const QString &file : npict.entryList())
        if (!kept.contains(file))
            npict.remove(file);
}

} // namespace yk::design
