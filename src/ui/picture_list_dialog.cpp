/*
 * Shows the numbered places of one picture kind's list and edits a working copy of it. In select
 * mode it also returns the file chosen. working_ is copied from pictureMap at construction.
 * Moving, inserting, dragging and closing up change only working_ and set changed_. Deleting or
 * adding a picture changes the kind's folder on disk at once and disables "取消". runList writes
 * working_ back through keepList only when the dialog ends with "決定" and changed_ is set. draw()
 * repaints every cell and button from working_, selection_ and dragTarget_, and the editing steps
 * end by calling it, directly or through select().
 */
#include "ui/picture_list_dialog.h"

#include "core/messages.h"
#include "pictures/picture_thumbnail.h"
#include "platform/work_file.h"
#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/list_cell.h"
#include "ui/picture_import_dialog.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

using pictures::PictureKind;

namespace {

const QString kPlacementKey = QStringLiteral("PICLIST");
const QString kDeleteTitle = QStringLiteral("削除確認");

// Keeps a list the operator confirmed: the map takes it, is aligned with
// the folders (a file deleted here leaves its place) and written.
void keepList(const ShopContext &shop, PictureKind kind, const pictures::PictureMap::List &list)
{
    pictures::PictureMap &map = shop.data.pictureMap;
    map.setList(kind, list);
    map.reconcile(shop.data.paths);
    QString error;
    if (!map.save(shop.data.paths.file(pictures::PictureMap::kFileName), &error))
        sheet::tellWriteFailed(shop.messages, pictures::PictureMap::kFileName, error);
}

// Runs the dialog; true for "決定", after which a changed list is kept.
bool runList(PictureListDialog &dialog, PictureKind kind, const ShopContext &shop)
{
    // Both modes share the "PICLIST" placement.
    restoreWindowPlacement(shop.store, kPlacementKey, &dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    saveWindowPlacement(shop.store, kPlacementKey, &dialog);
    // "取消" never writes the list. That is why the dialog disables it once a file has been deleted
    // or added on disk.
    if (confirmed && dialog.changed())
        keepList(shop, kind, dialog.workingList());
    return confirmed;
}

} // namespace

QString pictureKindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Mizuhiki:
        return QStringLiteral("水引");
    case PictureKind::Template:
        return QStringLiteral("テンプレート");
    case PictureKind::Background:
        return QStringLiteral("背景");
    case PictureKind::Logo:
        return QStringLiteral("ロゴ");
    case PictureKind::Frame:
        return QStringLiteral("フレーム");
    }
    // A value outside the listed kinds gives an empty name.
    return {};
}

std::optional<QString> choosePictureFile(
    QWidget *parent, PictureKind kind, const QString &current, const ShopContext &shop)
{
    PictureListDialog dialog(kind, PictureListDialog::Mode::Select, shop, parent);
    // The starting file is set before exec so the dialog opens with its place selected.
    dialog.setSelectedFile(current);
    if (!runList(dialog, kind, shop))
        return std::nullopt;
    return dialog.selectedFile();
}

void editPictureList(QWidget *parent, PictureKind kind, const ShopContext &shop)
{
    PictureListDialog dialog(kind, PictureListDialog::Mode::Edit, shop, parent);
    // The answer is not needed here; runList has already kept a confirmed change.
    runList(dialog, kind, shop);
}

PictureListDialog::PictureListDialog(
    PictureKind kind, Mode mode, const ShopContext &shop, QWidget *parent)
    : QDialog(parent)
    , kind_(kind)
    , mode_(mode)
    , shop_(shop)
    , working_(shop.data.pictureMap.list(kind))
{
    setObjectName(QStringLiteral("frmPicList"));
    setWindowTitle(QStringLiteral("画像一覧設定"));
    setModal(true);

    auto *heading = new QLabel(pictureKindName(kind), this);
    heading->setObjectName(QStringLiteral("lblKind"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading->setFont(bold);

    // Four columns of six places under their column numbers.
    auto *cellsBox = new QWidget(this);
    auto *grid = new QGridLayout(cellsBox);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Each cell is as wide as nine copies of one character in the dialog's font.
    const int cellWidth = fontMetrics().horizontalAdvance(QString(9, QChar(0x3042)));
    for (int c = 0; c < 4; ++c) {
        auto *column = new QLabel(QString::number(c + 1), cellsBox);
        column->setObjectName(QStringLiteral("cmdGd_%1").arg(c));
        column->setAlignment(Qt::AlignCenter);
        column->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(column, 0, c);
    }
    for (int i = 0; i < kCells; ++i) {
        auto *cell = new ListCell(cellsBox);
        cell->setObjectName(QStringLiteral("lblList_%1").arg(i));
        cell->setAccessibleName(QStringLiteral("画像 %1").arg(i + 1));
        cell->setMinimumSize(cellWidth, fontMetrics().height() * 2);
        cell->setFrameShape(QFrame::StyledPanel);
        cell->setAlignment(Qt::AlignCenter);
        // Pressing a place selects it and clears any drop target left from an earlier drag.
        connect(cell, &ListCell::pressed, this, [this, i] {
            select(i);
            dragTarget_ = -1;
        });
        connect(cell, &ListCell::dragged, this, &PictureListDialog::dragTo);
        connect(cell, &ListCell::released, this, &PictureListDialog::dropAt);
        cells_[size_t(i)] = cell;
        // Place i goes to row 1 + i % 6 of column i / 6, so places run down each column. For
        // example, place 8 is the third row of the second column.
        grid->addWidget(cell, 1 + i % 6, i / 6);
    }

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("imgPreview"));
    preview_->setAccessibleName(QStringLiteral("画像の見本"));
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setAutoFillBackground(true);
    QPalette white = preview_->palette();
    white.setColor(QPalette::Window, Qt::white);
    preview_->setPalette(white);
    // The preview is 12 font heights on a side. The 3 : 2 shape is used for mizuhiki and
    // backgrounds.
    const int side = fontMetrics().height() * 12;
    // Template, logo and frame pictures are shown in a square; the mizuhiki
    // and the background in the shape of a sheet.
    preview_->setFixedSize(kind == PictureKind::Mizuhiki || kind == PictureKind::Background
            ? QSize(side * 3 / 2, side)
            : QSize(side, side));

    auto *edit = new QGroupBox(QStringLiteral("編集"), this);
    edit->setObjectName(QStringLiteral("FrameEdit"));
    auto *editGrid = new QGridLayout(edit);
    up_ = makeButton(edit, QStringLiteral("cmdUp"), QStringLiteral("↑"),
        QStringLiteral("前の場所と入れ替えます"));
    down_ = makeButton(edit, QStringLiteral("cmdDown"), QStringLiteral("↓"),
        QStringLiteral("次の場所と入れ替えます"));
    delete_ = makeButton(edit, QStringLiteral("cmdDel"), QStringLiteral("削除"),
        QStringLiteral("画像ファイルを削除します"));
    insert_ = makeButton(edit, QStringLiteral("cmdIns"), QStringLiteral("挿入"),
        QStringLiteral("空いた場所を作り、後ろへ１つずらします"));
    add_ = makeButton(edit, QStringLiteral("cmdAdd"), QStringLiteral("追加"),
        QStringLiteral("画像ファイルを空いた場所に追加します"));
    up_->setAccessibleName(QStringLiteral("前へ移動"));
    down_->setAccessibleName(QStringLiteral("後ろへ移動"));
    editGrid->addWidget(up_, 0, 0);
    editGrid->addWidget(down_, 0, 1);
    editGrid->addWidget(insert_, 1, 0);
    editGrid->addWidget(delete_, 1, 1);
    editGrid->addWidget(add_, 2, 0, 1, 2);
    connect(up_, &QPushButton::clicked, this, [this] { moveBy(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveBy(1); });
    connect(insert_, &QPushButton::clicked, this, &PictureListDialog::insertPlace);
    connect(delete_, &QPushButton::clicked, this, &PictureListDialog::deletePlace);
    connect(add_, &QPushButton::clicked, this, &PictureListDialog::addPicture);

    auto *noPicture = makeButton(this, QStringLiteral("cmdNoPic"), QStringLiteral("関連付けなし"),
        QStringLiteral("画像を関連付けません"));
    connect(noPicture, &QPushButton::clicked, this, [this] {
        // Clears both the place and the file, so "決定" then gives an empty file name; the dialog
        // stays open.
        selection_ = -1;
        selectedFile_.clear();
        draw();
        showPreview();
    });
    auto *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    cancel_ = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &PictureListDialog::reject);

    auto *column = new QVBoxLayout;
    column->addWidget(preview_);
    column->addWidget(edit);
    column->addWidget(noPicture);
    column->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel_);
    column->addLayout(buttons);

    auto *cellsColumn = new QVBoxLayout;
    cellsColumn->addWidget(heading);
    cellsColumn->addWidget(cellsBox);
    cellsColumn->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(cellsColumn);
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The editing buttons exist only in Edit mode and "関連付けなし" only in Select mode.
    edit->setVisible(mode == Mode::Edit);
    noPicture->setVisible(mode == Mode::Select);
    draw();
    showPreview();
    nameControlsForAccessibility(this);
}

QString PictureListDialog::folder() const
{
    return pictures::pictureFolder(shop_.data.paths, kind_);
}

void PictureListDialog::setSelectedFile(const QString &file)
{
    initialFile_ = selectedFile_ = file;
    const auto at = std::find(working_.begin(), working_.end(), file);
    // The selection is the first place that holds the file, or -1 for an empty name or a file not
    // in the list.
    selection_ = file.isEmpty() || at == working_.end() ? -1 : int(at - working_.begin());
    draw();
    showPreview();
}

void PictureListDialog::select(int cell)
{
    if (cell < 0 || cell >= kCells)
        return;
    selection_ = cell;
    // Selecting an empty place makes the selected file empty.
    selectedFile_ = working_[size_t(cell)];
    draw();
    showPreview();
}

void PictureListDialog::draw()
{
    for (int i = 0; i < kCells; ++i) {
        ListCell *cell = cells_[size_t(i)];
        const QString &name = working_[size_t(i)];
        cell->setText(name.isEmpty() ? QString() : pictures::pictureCaption(name));
        cell->setToolTip(name);
        if (i == selection_)
            cell->setLook(ListCell::Look::Selected);
        else if (i == dragTarget_)
            cell->setLook(ListCell::Look::Target);
        else
            cell->setLook(name.isEmpty() ? ListCell::Look::Empty : ListCell::Look::Window);
    }
    const int c = selection_;
    // "↑" needs a place before the selection and "↓" one after it. "挿入" needs the last place
    // empty, because it shifts everything after the selection back by one. "追加" needs the selected
    // place empty.
    up_->setEnabled(c > 0);
    down_->setEnabled(c >= 0 && c < kCells - 1);
    delete_->setEnabled(c >= 0);
    insert_->setEnabled(c >= 0 && working_[kCells - 1].isEmpty());
    add_->setEnabled(c >= 0 && working_[size_t(c)].isEmpty());
}

void PictureListDialog::showPreview()
{
    QImage image;
    if (selection_ >= 0 && !working_[size_t(selection_)].isEmpty()) {
        // The preview is drawn on this thread, so a wait cursor is shown meanwhile. The size is
        // the label minus its frame, in device pixels.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const qreal ratio = devicePixelRatioF();
        image = pictures::pictureThumbnail(QDir(folder()).filePath(working_[size_t(selection_)]),
            (preview_->size() - QSize(4, 4)) * ratio, pictures::thumbnailFit(kind_));
        image.setDevicePixelRatio(ratio);
        QApplication::restoreOverrideCursor();
    }
    // A null image clears the preview when no place, or an empty place, is selected.
    preview_->setPixmap(QPixmap::fromImage(image));
}

void PictureListDialog::moveBy(int by)
{
    // The selected picture swaps with its neighbour and the selection follows it. For example,
    // moveBy(-1) at place 5 swaps places 5 and 4 and selects 4. selectedFile_ is still right,
    // because the same file is selected.
    const int other = selection_ + by;
    if (selection_ < 0 || other < 0 || other >= kCells)
        return;
    std::swap(working_[size_t(selection_)], working_[size_t(other)]);
    changed_ = true;
    selection_ = other;
    draw();
}

void PictureListDialog::insertPlace()
{
    if (selection_ < 0 || !working_[kCells - 1].isEmpty())
        return;
    // The shift moves the places from the selection up to the last but one back by one,
    // overwriting the empty last place. For example, with the selection at 2, place 2 goes to 3, 3
    // to 4, and so on, and place 2 is then emptied. select() then reads the empty file name.
    std::move_backward(working_.begin() + selection_, working_.end() - 1, working_.end());
    working_[size_t(selection_)].clear();
    changed_ = true;
    select(selection_);
}

void PictureListDialog::closeUp(int cell)
{
    // Every place after cell moves forward by one, and the last place is emptied. Callers pass a
    // selected, in-range cell.
    std::move(working_.begin() + cell + 1, working_.end(), working_.begin() + cell);
    working_[kCells - 1].clear();
    changed_ = true;
}

bool PictureListDialog::deleteFile(const QString &name)
{
    const QString path = QDir(folder()).filePath(name);
    const QString shown = QDir::toNativeSeparators(path);
    QFileInfo info(path);
    // A missing file counts as deleted, so its place can still be closed up.
    if (!info.exists())
        return true; // gone already: nothing left to delete
    if (!info.isWritable()) {
        if (shop_.messages.show(
                QStringLiteral("[%1] は読み取り専用です。削除しますか？").arg(shown), kDeleteTitle,
                core::MessageIcon::Question, core::MessageButtons::YesNo)
            != core::MessageAnswer::Yes)
            return false;
        // The permission result is not checked; if it fails, remove() fails and its error is shown
        // below.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    }
    QFile file(path);
    if (file.remove())
        return true;
    shop_.messages.tell(
        QStringLiteral("ファイル [%1] を削除できませんでした。\n%2").arg(shown, file.errorString()),
        kDeleteTitle, core::MessageIcon::Error);
    return false;
}

void PictureListDialog::deletePlace()
{
    if (selection_ < 0)
        return;
    const QString name = working_[size_t(selection_)];
    if (!name.isEmpty()) {
        // Both questions must be answered with OK; any other answer stops with nothing changed.
        for (const QString &question : {QStringLiteral("ファイル [%1] を削除します").arg(name),
                 QStringLiteral("削除すると取り消しはできません。削除してもよいですか？")})
            if (shop_.messages.show(question, kDeleteTitle, core::MessageIcon::Question,
                    core::MessageButtons::OkCancel)
                != core::MessageAnswer::Ok)
                return;
        // A refused or failed deletion leaves the list untouched.
        if (!deleteFile(name))
            return;
        // The file is gone: the list must be kept, "取消" cannot undo it.
        cancel_->setEnabled(false);
    }
    // Closing up runs for an empty place too, which removes the gap.
    closeUp(selection_);
    select(selection_);
}

bool PictureListDialog::copyIn(const QString &source, const QString &name)
{
    // Written beside the target and put in its place whole, so that a
    // failed copy leaves the picture that had the name (and a source in
    // the folder itself is read before it is replaced).
    const QString target = QDir(folder()).filePath(name);
    if (QFileInfo::exists(target)) // a read-only namesake is replaced too
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    QFile in(source);
    QString error;
    // An error while opening or while reading sets error, and that skips the copy.
    const bool ok = in.open(QIODevice::ReadOnly);
    const QByteArray bytes = ok ? in.readAll() : QByteArray();
    if (!ok || in.error() != QFile::NoError)
        error = in.errorString();
    if (!error.isEmpty() || !platform::replaceFile(target, bytes, &error)) {
        shop_.messages.tell(QStringLiteral("ファイル [%1] をコピーできませんでした。\n%2")
                                .arg(QDir::toNativeSeparators(target), error),
            QStringLiteral("画像追加"), core::MessageIcon::Error);
        return false;
    }
    // The copy gets owner read/write and read for everyone else, so a read-only source does not
    // make a read-only picture.
    QFile::setPermissions(
        target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

void PictureListDialog::addPicture()
{
    if (selection_ < 0 || !working_[size_t(selection_)].isEmpty())
        return;
    const QString source = askPictureToImport(this, kind_, shop_);
    if (source.isEmpty())
        return;
    const QString name = QFileInfo(source).fileName();
    // The same name may already sit at another place (the selected place is empty). After a
    // confirmed overwrite, that place is emptied, so the name is listed once.
    const auto listed = std::find(working_.begin(), working_.end(), name);
    if (listed != working_.end()
        && shop_.messages.show(
               QStringLiteral("同名のファイルがすでに登録されています。\n上書きします。"),
               QStringLiteral("画像追加"), core::MessageIcon::Question,
               core::MessageButtons::OkCancel)
            != core::MessageAnswer::Ok)
        return;
    if (!copyIn(source, name))
        return;
    // copyIn does not touch working_, so listed still points at the earlier place.
    if (listed != working_.end())
        listed->clear();
    working_[size_t(selection_)] = name;
    changed_ = true;
    // The folder has changed on disk, so "取消" is turned off.
    cancel_->setEnabled(false);
    select(selection_);
}

int PictureListDialog::cellAt(QPoint globalPos) const
{
    // Each cell tests the point in its own coordinates; -1 means the point is outside every cell.
    for (int i = 0; i < kCells; ++i)
        if (cells_[size_t(i)]->rect().contains(cells_[size_t(i)]->mapFromGlobal(globalPos)))
            return i;
    return -1;
}

void PictureListDialog::dragTo(QPoint globalPos)
{
    const int over = cellAt(globalPos);
    const bool movable = selection_ >= 0 && !working_[size_t(selection_)].isEmpty();
    // A drop target exists only while the selected place holds a picture and the place under the
    // pointer is empty. Cells are redrawn only when the target changes.
    const int target = movable && over >= 0 && working_[size_t(over)].isEmpty() ? over : -1;
    if (target != dragTarget_) {
        dragTarget_ = target;
        draw();
    }
}

void PictureListDialog::dropAt(QPoint globalPos)
{
    // The target is first updated for the release position.
    dragTo(globalPos);
    const int target = dragTarget_;
    dragTarget_ = -1;
    if (target < 0) {
        draw();
        return;
    }
    // The picture moves into the empty place and its old place becomes empty.
    std::swap(working_[size_t(selection_)], working_[size_t(target)]);
    changed_ = true;
    select(target);
}

void PictureListDialog::reject()
{
    // After a file was deleted or added the list must be kept; Esc and
    // the close box (which come here too) do nothing then.
    if (!cancel_->isEnabled())
        return;
    // Restores the file given to setSelectedFile, so the selected file reads as it did before the
    // dialog.
    selectedFile_ = initialFile_;
    QDialog::reject();
}

} // namespace yk::ui
