#pragma once
// The picture list (frmPicList, "画像一覧設定"): the 24 places of one
// picture kind's list. In edit mode the operator orders the pictures (the
// arrows, insert, drag onto an empty place), adds pictures from any folder
// and deletes picture files; in select mode a picture is chosen for a
// paper's association.

#include "pictures/picture_kind.h"
#include "pictures/picture_map.h"
#include "ui/shop_context.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace yk::ui {

class ListCell;

// Select mode, over parent: the places of the kind with `current`
// preselected. The file name chosen with "決定" ("" for "関連付けなし" or an
// empty place), or nullopt for "取消".
std::optional<QString> choosePictureFile(
    QWidget *parent, pictures::PictureKind kind, const QString &current, const ShopContext &shop);

// Edit mode, over parent. "決定" keeps the list (NOSHIPIC.LST written, the
// lists aligned with the folders again); "取消" drops the reordering.
void editPictureList(QWidget *parent, pictures::PictureKind kind, const ShopContext &shop);

// The kind's name as the dialogs show it: "水引", "テンプレート", ...
QString pictureKindName(pictures::PictureKind kind);

class PictureListDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCells = pictures::PictureMap::kSlots;
    enum class Mode { Edit, Select };

    PictureListDialog(
        pictures::PictureKind kind, Mode mode, const ShopContext &shop, QWidget *parent = nullptr);

    // The place whose file is `file` becomes the selection; the value "取消"
    // returns to.
    void setSelectedFile(const QString &file);
    QString selectedFile() const { return selectedFile_; }
    int selection() const { return selection_; }
    const pictures::PictureMap::List &workingList() const { return working_; }
    // The list was reordered or a file added or deleted.
    bool changed() const { return changed_; }

    void select(int cell);

public slots:
    void reject() override;

private:
    void draw();
    void showPreview();
    void moveBy(int by);
    void insertPlace();
    void deletePlace();
    void addPicture();
    void closeUp(int cell);
    bool deleteFile(const QString &name);
    bool copyIn(const QString &source, const QString &name);
    int cellAt(QPoint globalPos) const;
    void dragTo(QPoint globalPos);
    void dropAt(QPoint globalPos);
    QString folder() const;

    pictures::PictureKind kind_;
    Mode mode_;
    ShopContext shop_;
    pictures::PictureMap::List working_ {};
    std::array<ListCell *, kCells> cells_ {};
    QLabel *preview_ = nullptr;
    QPushButton *up_ = nullptr;
    QPushButton *down_ = nullptr;
    QPushButton *delete_ = nullptr;
    QPushButton *insert_ = nullptr;
    QPushButton *add_ = nullptr;
    QPushButton *cancel_ = nullptr;
    int selection_ = -1;
    int dragTarget_ = -1;
    QString selectedFile_;
    QString initialFile_;
    bool changed_ = false;
};

} // namespace yk::ui
