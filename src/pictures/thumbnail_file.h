#pragma once
// The multi-page thumbnail files NOSHIHIS.PCX (print history) and
// NOSHIPAT.PCX (patterns): page N, 1..1200, holds the thumbnail of the entry
// whose image number is N. Each page is written and read on its own; a page
// written again replaces the old picture. The file layout is described in
// thumbnail_file.cpp.

#include <QImage>
#include <QString>

namespace yk::pictures {

class ThumbnailFile {
public:
    static constexpr int kPageCount = 1200;

    explicit ThumbnailFile(QString path)
        : path_(std::move(path))
    {
    }

    const QString &path() const { return path_; }

    // The picture of `page`; a null image ("no picture") when the file or
    // the page does not exist, `page` lies outside 1..1200, or the page
    // cannot be read for any reason. Never throws.
    QImage readPage(int page) const;

    // Stores `image` as `page`, replacing what the page held; creates the
    // file when missing. A file that is not a thumbnail file at all is
    // replaced by a new one. Other pages are never touched: when the write
    // fails or is cut short, every page still reads as before (the page
    // being written reads as its old picture or as no picture).
    // Throws ImageError (BadArgument, NoImage, WriteFailed).
    void writePage(int page, const QImage &image);

    // Makes `page` read as no picture. Nothing happens when the file does
    // not exist. Throws ImageError (BadArgument, WriteFailed).
    void clearPage(int page);

    // Rewrites the file with the readable pages only, dropping the space of
    // replaced pages, through a temporary file renamed over the old one.
    // Page writes call it themselves when the dropped space grows as large
    // as the pages in use. Nothing happens to a missing or foreign file.
    // Throws ImageError (WriteFailed).
    void compact();

private:
    QString path_;
};

} // namespace yk::pictures
