#include "pictures/desktop_thumbnails.h"

#include "platform/file_check.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace yk::pictures {

namespace {

QString cacheFolder(int cacheSize)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return {};
    return base + QLatin1String(cacheSize == 128 ? "/thumbnails/normal" : "/thumbnails/large");
}

struct Source {
    QString uri;
    QString mtime;
    QString size;
};

// What ties a thumbnail to its file: the file's address as a URI, its time
// of change in whole seconds and its size in bytes.
bool describe(const QString &path, Source &source)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    source.uri = QString::fromLatin1(QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded());
    source.mtime = QString::number(info.lastModified().toSecsSinceEpoch());
    source.size = QString::number(info.size());
    return true;
}

QString thumbnailPath(const QString &folder, const QString &uri)
{
    const QByteArray hash = QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex();
    return folder + u'/' + QString::fromLatin1(hash) + QLatin1String(".png");
}

} // namespace

int desktopThumbnailSize(QSize box)
{
    const int side = qMax(box.width(), box.height());
    if (side <= 0)
        return 0;
    return side <= 128 ? 128 : side <= 256 ? 256 : 0;
}

QImage cachedDesktopThumbnail(const QString &path, int cacheSize)
{
    Source source;
    const QString folder = cacheFolder(cacheSize);
    if (folder.isEmpty() || !describe(path, source))
        return {};
    // The keys are read with the pixels (a reader's header texts split
    // keys at their colons); a thumbnail is small.
    QFile file;
    if (!platform::openDataFile(file, thumbnailPath(folder, source.uri), 4 * 1024 * 1024)
             .readable())
        return {};
    QImageReader reader(&file, "PNG");
    const QSize stored = reader.size();
    if (!stored.isValid() || qMax(stored.width(), stored.height()) > cacheSize)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    const QString size = image.text(QStringLiteral("Thumb::Size"));
    if (image.text(QStringLiteral("Thumb::URI")) != source.uri
        || image.text(QStringLiteral("Thumb::MTime")) != source.mtime
        || (!size.isEmpty() && size != source.size))
        return {};
    return image;
}

void storeDesktopThumbnail(const QString &path, int cacheSize, const QImage &picture)
{
    Source source;
    const QString folder = cacheFolder(cacheSize);
    if (folder.isEmpty() || picture.isNull() || !describe(path, source))
        return;
    // Pictures inside the cache are not thumbnailed again.
    if (QFileInfo(path).absoluteFilePath().startsWith(QFileInfo(folder).absolutePath() + u'/'))
        return;
    // The cache holds the thumbnails of every file the user looks at:
    // readable by the user alone.
    if (!QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QImage image = picture.width() > cacheSize || picture.height() > cacheSize
        ? picture.scaled(cacheSize, cacheSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : picture;
    image.setText(QStringLiteral("Thumb::URI"), source.uri);
    image.setText(QStringLiteral("Thumb::MTime"), source.mtime);
    image.setText(QStringLiteral("Thumb::Size"), source.size);
    image.setText(QStringLiteral("Software"), QStringLiteral("yuikaza"));
    QSaveFile file(thumbnailPath(folder, source.uri));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (image.save(&file, "PNG"))
        file.commit();
}

} // namespace yk::pictures
