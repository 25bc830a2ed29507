#pragma once
// The desktop's shared thumbnail cache (the freedesktop.org layout under
// ~/.cache/thumbnails that file managers fill and read too). Decoding a
// camera's photograph costs tens of milliseconds even at an eighth of its
// size, so a folder looked at before, here or in the file manager, shows its
// page of pictures at once. Safe to call from any thread.

#include <QImage>
#include <QSize>
#include <QString>

namespace yk::pictures {

// The largest thumbnail size of the cache a thumbnail of `box` can be drawn
// from without enlarging it (128 "normal" or 256 "large"), or 0 when the box
// is larger than the cache's pictures.
int desktopThumbnailSize(QSize box);

// The cached thumbnail of the file at `cacheSize`, when there is one and it
// was made from the file as it is now (same time of change and size); a
// null image otherwise.
QImage cachedDesktopThumbnail(const QString &path, int cacheSize);

// Stores `picture` (the file's whole picture, at least as large as
// `cacheSize` allows or the picture's own size) as the file's thumbnail.
// Written through a temporary file and a rename, so that a reader never
// sees half a thumbnail; a failure only costs the next reader the decoding.
void storeDesktopThumbnail(const QString &path, int cacheSize, const QImage &picture);

} // namespace yk::pictures
