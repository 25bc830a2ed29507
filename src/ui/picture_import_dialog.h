#pragma once
// The picture import dialog (frmAddPicture, "画像追加"): the pictures of the
// kind found in any folder, 20 thumbnails a page, to pick one that the
// picture list then copies into the kind's folder. Thumbnails are drawn on
// worker threads and shown as each one is ready; turning the page drops
// what is left of the page before, so paging through a folder of large
// photographs never holds the window.

#include "pictures/picture_kind.h"
#include "pictures/thumbnail_loader.h"
#include "ui/shop_context.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace yk::ui {

// Shows the import dialog for the kind over parent, at the folder it showed
// last for that kind. The full path of the picture read in with "読 込", or
// "" when the dialog was closed.
QString askPictureToImport(QWidget *parent, pictures::PictureKind kind, const ShopContext &shop);

class PictureImportDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCells = 20;
    static constexpr int kMaxFiles = 300;
    // Asks for a folder, starting at the one given; "" when cancelled.
    using FolderChooser = std::function<QString(QWidget *, const QString &)>;

    PictureImportDialog(
        pictures::PictureKind kind, const ShopContext &shop, QWidget *parent = nullptr);

    // The chooser "参照" uses (the desktop's folder dialog unless replaced).
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

    // Lists the folder's pictures of the kind (up to 300) and shows page 0.
    void setFolder(const QString &folder);
    const QString &folder() const { return folder_; }
    const QStringList &files() const { return files_; }
    int page() const { return page_; }
    int pageCount() const;
    void showPage(int page);
    // An index into files(), -1 for none.
    int selection() const { return selection_; }
    void select(int index);
    // True until every thumbnail of the page shown is drawn.
    bool drawing() const { return loader_.busy(); }
    // The picture read in with "読 込" ("" otherwise).
    const QString &chosenPath() const { return chosen_; }
    // The thumbnails' size in pixels of the screen.
    QSize thumbnailSize() const;

signals:
    // Every thumbnail of the page is drawn.
    void pageDrawn(int page);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void browse();
    void readChosen();
    void thumbnailReady(int request, int cell, const QImage &image);
    void placeSelectionFrame();
    void showCellPicture(int cell, const QImage &image);
    QSize fittingThumbnailSize() const;

    pictures::PictureKind kind_;
    ShopContext shop_;
    QSize thumbnailSize_;
    FolderChooser chooseFolder_;
    QLabel *folderLabel_ = nullptr;
    QWidget *cellsBox_ = nullptr;
    std::array<QLabel *, kCells> pictures_ {};
    std::array<QLabel *, kCells> names_ {};
    QFrame *selectionFrame_ = nullptr;
    QLabel *pageLabel_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *read_ = nullptr;
    pictures::ThumbnailLoader loader_;
    int request_ = -1;
    // The files being drawn for the page shown, by cell ("" for none).
    std::array<QString, kCells> drawingNames_ {};
    // The thumbnails drawn so far in this folder (a null one for a file
    // that could not be drawn), so paging back shows them at once.
    QHash<QString, QImage> drawn_;
    QString folder_;
    QStringList files_;
    int page_ = 0;
    int selection_ = -1;
    int wheelRemainder_ = 0;
    QString chosen_;
};

} // namespace yk::ui
