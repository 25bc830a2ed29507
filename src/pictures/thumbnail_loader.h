#pragma once
// Draws a page of thumbnails on worker threads while the window goes on,
// and hands each one back on the window's thread as soon as it is ready.
// Asking for another page drops what is left of the earlier one: its
// thumbnails not yet begun are never drawn, and none of it is handed back.

#include "pictures/picture_thumbnail.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

#include <atomic>

namespace yk::pictures {

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QObject *parent = nullptr);
    // Drops the drawing under way and waits for the thumbnails already begun.
    ~ThumbnailLoader() override;

    // Starts drawing the files (an empty path is skipped and handed back as
    // a null image), each into `box` pixels. Returns the request's number,
    // which the signals carry.
    int request(const QStringList &paths, QSize box, ThumbnailFit fit = ThumbnailFit::Whole);
    // Drops the drawing under way.
    void cancel();
    // True while a request has thumbnails not yet handed back.
    bool busy() const { return pending_ > 0; }

signals:
    // A null image for a file that could not be drawn.
    void thumbnailReady(int request, int index, const QImage &image);
    // Every thumbnail of the request has been handed back.
    void finished(int request);

private:
    void deliver(int request, int index, const QImage &image);

    QThreadPool pool_;
    std::atomic<int> current_ {0};
    int pending_ = 0;
};

} // namespace yk::pictures
