#pragma once
// The printed sheets of the history as rows of a table: the thumbnail, the
// print date, the inscription, the names (and company) and the paper. The
// rows are those the filter lets through, newest first. A thumbnail is read
// from NOSHIHIS.PCX on a worker thread the first time its row is drawn, so
// the first page shows before any picture has been decoded.

#include "sheet/history_sheets.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QThreadPool>

#include <mutex>
#include <set>
#include <vector>

namespace yk::ui {

// Reads thumbnail pages on a thread of its own, the page asked for last
// first (the rows scrolled to last are the ones on screen).
class HistoryThumbnails : public QObject {
    Q_OBJECT
public:
    explicit HistoryThumbnails(QString thumbnailFile, QObject *parent = nullptr);
    // Drops the pages not yet read and waits for the one under way.
    ~HistoryThumbnails() override;

    // Queues the page; a page asked for before is not read again.
    void request(int page);

signals:
    // A null image for a page without a readable picture.
    void ready(int page, const QImage &image);

private:
    void work();

    QString path_;
    QThreadPool pool_;
    std::mutex mutex_;
    std::vector<int> queue_;
    std::set<int> asked_;
    bool running_ = false;
    bool stopping_ = false;
};

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Thumbnail, Printed, Inscription, Names, Paper, ColumnCount };
    static constexpr QSize kThumbnailSize {100, 60};

    HistoryModel(std::vector<sheet::HistorySheet> sheets, const QString &thumbnailFile,
        QObject *parent = nullptr);

    void setFilter(const sheet::HistoryFilter &filter);
    int totalCount() const { return int(sheets_.size()); }
    // The sheet of a row shown.
    const sheet::HistorySheet &sheet(int row) const { return sheets_[size_t(shown_[size_t(row)])]; }
    // The first and last print dates; invalid without sheets.
    QDate firstDate() const;
    QDate lastDate() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void thumbnailReady(int page, const QImage &image);
    QVariant thumbnail(const sheet::HistorySheet &s) const;

    std::vector<sheet::HistorySheet> sheets_;
    std::vector<int> shown_;
    HistoryThumbnails *thumbnails_;
    QHash<int, QImage> pictures_; // by page; a null image: none to show
    QImage placeholder_;
};

} // namespace yk::ui
