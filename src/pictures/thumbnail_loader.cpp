/*
 * Runs pictureThumbnail for each path on a thread pool and passes each result back to this
 * object's thread through a queued call to deliver. The atomic current_ names the live request:
 * cancel raises it, workers check it before and after drawing, and deliver drops stale results, so
 * only results of the live request count pending_ down.
 */
#include "pictures/thumbnail_loader.h"

#include <QThread>

namespace yk::pictures {

ThumbnailLoader::ThumbnailLoader(QObject *parent)
    : QObject(parent)
{
    // Decoding is the work; one worker per core, at least two so that one
    // slow file does not hold up the page.
    pool_.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
}

ThumbnailLoader::~ThumbnailLoader()
{
    cancel();
    pool_.waitForDone();
}

void ThumbnailLoader::cancel()
{
    // Raising the number makes every earlier worker and queued delivery stale; clear drops the
    // tasks not yet started.
    ++current_;
    pool_.clear();
    pending_ = 0;
}

int ThumbnailLoader::request(const QStringList &paths, QSize box, ThumbnailFit fit)
{
    cancel();
    const int request = current_.load();
    pending_ = int(paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        if (path.isEmpty()) {
            QMetaObject::invokeMethod(
                this, [this, request, i] { deliver(request, i, QImage()); }, Qt::QueuedConnection);
            continue;
        }
        pool_.start([this, request, i, path, box, fit] {
            if (current_.load() != request)
                return;
            const QImage image = pictureThumbnail(path, box, fit);
            if (current_.load() != request)
                return;
            QMetaObject::invokeMethod(
                this, [this, request, i, image] { deliver(request, i, image); },
                Qt::QueuedConnection);
        });
    }
    // With no paths nothing would ever reach deliver, so finished is posted directly.
    if (paths.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (request == current_.load())
                    emit finished(request);
            },
            Qt::QueuedConnection);
    return request;
}

void ThumbnailLoader::deliver(int request, int index, const QImage &image)
{
    if (request != current_.load())
        return;
    emit thumbnailReady(request, index, image);
    if (--pending_ == 0)
        emit finished(request);
}

} // namespace yk::pictures
