#include "platform/metafile.h"

#include "platform/emf_reader.h"
#include "platform/file_check.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace yk::platform {

namespace {

// A picture file beyond this is not artwork for a sheet of paper.
constexpr qint64 maxFileBytes = kMaxVectorFileBytes;
// Pictures kept at once; a sheet uses at most five, the picture dialogs a
// page of thumbnails.
constexpr qsizetype maxCached = 128;

struct CacheEntry {
    QDateTime modified;
    qint64 size = -1;
    std::shared_ptr<const Metafile> picture;
};

std::mutex cacheMutex;
QHash<QString, CacheEntry> cache;

bool looksLikeSvg(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(65536);
    return head.contains("<svg") || head.startsWith("\x1f\x8b"); // plain or gzip-compressed
}

} // namespace

Metafile::Metafile() = default;
Metafile::~Metafile() = default;

std::shared_ptr<const Metafile> Metafile::fromData(const QByteArray &bytes)
{
    try {
        std::shared_ptr<Metafile> picture(new Metafile);
        if (auto emf = readEmf(bytes)) {
            picture->frame_ = emf->frame;
            picture->bounds_ = emf->bounds;
            picture->emf_ = std::make_unique<EmfContent>(std::move(*emf));
            return picture;
        }
        if (!looksLikeSvg(bytes))
            return nullptr;
        auto svg = std::make_unique<QSvgRenderer>();
        if (!svg->load(bytes) || !svg->isValid())
            return nullptr;
        QRectF box = svg->viewBoxF();
        if (box.isEmpty())
            box = QRectF(QPointF(0, 0), svg->defaultSize());
        if (!(box.width() > 0) || !(box.height() > 0) || !std::isfinite(box.width())
            || !std::isfinite(box.height()))
            return nullptr;
        picture->frame_ = picture->bounds_ = box;
        picture->svg_ = std::move(svg);
        return picture;
    } catch (...) {
        // Whatever a damaged file makes the readers throw (memory, mostly),
        // it is a file without a picture.
        return nullptr;
    }
}

std::shared_ptr<const Metafile> Metafile::load(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    const qint64 size = info.exists() ? info.size() : -1;
    {
        std::lock_guard lock(cacheMutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd() && it->modified == modified && it->size == size)
            return it->picture;
    }

    std::shared_ptr<const Metafile> picture;
    QFile file;
    if (openDataFile(file, key, maxFileBytes).readable())
        picture = fromData(file.read(maxFileBytes + 1));

    std::lock_guard lock(cacheMutex);
    if (cache.size() >= maxCached)
        cache.clear();
    cache.insert(key, CacheEntry {modified, size, picture});
    return picture;
}

void Metafile::clearCache()
{
    std::lock_guard lock(cacheMutex);
    cache.clear();
}

double Metafile::aspect() const
{
    for (const QRectF &box : {bounds_, frame_}) {
        const double a = box.width() / box.height();
        if (box.width() > 0 && box.height() > 0 && std::isfinite(a))
            return a;
    }
    return 1.0;
}

void Metafile::play(QPainter &painter, const QRectF &target) const
{
    if (!target.isValid() || !painter.isActive())
        return;
    std::lock_guard guard(playing_);
    if (svg_) {
        painter.save();
        svg_->render(&painter, target);
        painter.restore();
        return;
    }
    if (!emf_)
        return;
    // The frame is stretched onto the target on each axis by itself, so a
    // picture drawn into a rectangle of another shape is distorted, not cut.
    QTransform map = QTransform::fromTranslate(target.left(), target.top());
    map.scale(target.width() / frame_.width(), target.height() / frame_.height());
    map.translate(-frame_.left(), -frame_.top());
    emf_->picture.play(painter, map);
}

} // namespace yk::platform
