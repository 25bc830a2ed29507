/*
 * Supplies the history table. HistoryModel keeps every sheet in sheets_ and the indices that pass
 * the filter in shown_, and answers the view from them. Thumbnails are asked for lazily from
 * data(): on a cache miss it requests the page from HistoryThumbnails and shows a placeholder
 * meanwhile. HistoryThumbnails decodes pages on one pool thread and posts each result back.
 * thumbnailReady caches the result and refreshes the thumbnail cell of each shown row that uses
 * that page.
 */
#include "ui/history_model.h"

#include "pictures/thumbnail_file.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>

namespace yk::ui {

HistoryThumbnails::HistoryThumbnails(QString thumbnailFile, QObject *parent)
    : QObject(parent)
    , path_(std::move(thumbnailFile))
{
    // One thread, so pages are decoded one at a time and work() never runs twice at once.
    pool_.setMaxThreadCount(1);
}

HistoryThumbnails::~HistoryThumbnails()
{
    {
        std::lock_guard lock(mutex_);
        // Clearing under the lock makes the running task stop at its next check, so waitForDone
        // waits only for the page being decoded.
        stopping_ = true;
        queue_.clear();
    }
    pool_.waitForDone();
}

void HistoryThumbnails::request(int page)
{
    std::lock_guard lock(mutex_);
    // asked_ remembers every page ever queued, so a page is read at most once, even one that
    // failed to read.
    if (stopping_ || !asked_.insert(page).second)
        return;
    queue_.push_back(page);
    // running_ keeps a single task draining the queue; a request made while it runs only adds to
    // the queue.
    if (!running_) {
        running_ = true;
        pool_.start([this] { work(); });
    }
}

void HistoryThumbnails::work()
{
    // The file is opened once per run of the loop, not once per page.
    const pictures::ThumbnailFile file(path_);
    for (;;) {
        int page = 0;
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || queue_.empty()) {
                running_ = false;
                return;
            }
            // Taking from the back reads the newest request first.
            page = queue_.back();
            queue_.pop_back();
        }
        // Decoding happens outside the lock, so request() is not held up while a page is read.
        const QImage image = file.readPage(page);
        // Posted to this object: dropped with it should the dialog be gone.
        QMetaObject::invokeMethod(
            this, [this, page, image] { emit ready(page, image); }, Qt::QueuedConnection);
    }
}

HistoryModel::HistoryModel(
    std::vector<sheet::HistorySheet> sheets, const QString &thumbnailFile, QObject *parent)
    : QAbstractTableModel(parent)
    , sheets_(std::move(sheets))
    , thumbnails_(new HistoryThumbnails(thumbnailFile, this))
    , placeholder_(kThumbnailSize, QImage::Format_RGB32)
{
    placeholder_.fill(QColor(0xf2, 0xef, 0xe8));
    // At first every sheet is shown, in its stored order.
    shown_.reserve(sheets_.size());
    for (size_t i = 0; i < sheets_.size(); ++i)
        shown_.push_back(int(i));
    connect(thumbnails_, &HistoryThumbnails::ready, this, &HistoryModel::thumbnailReady);
}

void HistoryModel::setFilter(const sheet::HistoryFilter &filter)
{
    beginResetModel();
    shown_.clear();
    // shown_ keeps the order of sheets_; only which sheets it holds changes.
    for (size_t i = 0; i < sheets_.size(); ++i)
        if (filter.accepts(sheets_[i]))
            shown_.push_back(int(i));
    endResetModel();
}

QDate HistoryModel::firstDate() const
{
    QDate first;
    for (const sheet::HistorySheet &s : sheets_)
        if (s.printed.isValid() && (!first.isValid() || s.printed < first))
            first = s.printed;
    return first;
}

QDate HistoryModel::lastDate() const
{
    QDate last;
    for (const sheet::HistorySheet &s : sheets_)
        if (s.printed.isValid() && (!last.isValid() || s.printed > last))
            last = s.printed;
    return last;
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::thumbnail(const sheet::HistorySheet &s) const
{
    // Page 0 means the sheet has no picture, so nothing is requested.
    if (s.imageNumber == 0)
        return placeholder_;
    const auto found = pictures_.constFind(s.imageNumber);
    if (found == pictures_.constEnd()) {
        thumbnails_->request(s.imageNumber);
        return placeholder_;
    }
    // A null cached image, for a page with no readable picture, also shows the placeholder.
    return found->isNull() ? placeholder_ : *found;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const sheet::HistorySheet &s = sheet(index.row());
    const int column = index.column();
    if (role == Qt::DecorationRole && column == Thumbnail)
        return thumbnail(s);
    if (role == Qt::SizeHintRole && column == Thumbnail)
        return kThumbnailSize + QSize(12, 8);
    if (role == Qt::TextAlignmentRole)
        return column == Printed ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && column == Names && !s.company.isEmpty())
        return s.company;
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Printed:
        return s.printed.isValid() ? s.printed.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    case Inscription:
        return s.inscription.isEmpty() ? QStringLiteral("（なし）") : s.inscription;
    case Names: {
        // Example: company C with names A and B gives "C", a line break, then "A、B". With no
        // company the joined names stand alone.
        QString text = s.names.join(QStringLiteral("、"));
        if (!s.company.isEmpty())
            text = text.isEmpty() ? s.company : s.company + u'\n' + text;
        return text;
    }
    case Paper:
        return s.paper;
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Thumbnail:
        return QStringLiteral("見本");
    case Printed:
        return QStringLiteral("印刷日");
    case Inscription:
        return QStringLiteral("表書");
    case Names:
        return QStringLiteral("会社名・お名前");
    case Paper:
        return QStringLiteral("用紙");
    default:
        return {};
    }
}

void HistoryModel::thumbnailReady(int page, const QImage &image)
{
    pictures_.insert(page, image);
    // Several rows can share a page, so every shown row is checked, and only the decoration role
    // is signalled. Rows hidden by the filter now take the picture from the cache when they are
    // shown again.
    for (int row = 0; row < rowCount(); ++row)
        if (sheet(row).imageNumber == page)
            emit dataChanged(index(row, Thumbnail), index(row, Thumbnail), {Qt::DecorationRole});
}

} // namespace yk::ui
