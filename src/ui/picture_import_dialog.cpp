/*
 * Shows the pictures of one kind in any folder as pages of 20 thumbnails and returns the path of
 * the one the operator reads in. setFolder lists the matching files and shows page 0. showPage
 * fills the cells, reuses thumbnails cached in drawn_, and asks loader_ for the rest. It keeps the
 * request number in request_, so replies for an older page are dropped. The selection is an index
 * into files_. It is drawn as a frame only while its page is shown, and readChosen accepts only
 * then.
 */
#include "ui/picture_import_dialog.h"

#include "core/messages.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/pick_folder.h"
#include "ui/window_placement.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace yk::ui {

using pictures::PictureKind;

namespace {

const QString kPlacementKey = QStringLiteral("PICADD");
const QString kTitle = QStringLiteral("画像追加");

QString lastFolderKey(PictureKind kind)
{
    // Each kind has its own key (the prefix plus the kind's integer value), so each kind reopens
    // at its own last folder.
    return core::keys::kPictureFolderPrefix + QString::number(int(kind));
}

// A folder to start in when the kind has none yet: the desktop's pictures.
QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the pictures location is missing or is not a directory.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath resolves links and ".." and is empty for a path that does not exist, so a
    // missing folder never counts as the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// A name that the picture list could keep (no line break inside).
bool listable(const QString &name)
{
    // Any control character (below 0x20) rules the name out, tabs and line breaks included.
    for (QChar c : name)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace

QString askPictureToImport(QWidget *parent, PictureKind kind, const ShopContext &shop)
{
    PictureImportDialog dialog(kind, shop, parent);
    // The placement is restored before exec and saved after it. The folder is saved whatever the
    // outcome, so a dialog closed with "閉じる" still remembers where it was.
    restoreWindowPlacement(shop.store, kPlacementKey, &dialog);
    dialog.exec();
    shop.store.setValue(core::keys::kDef, lastFolderKey(kind), dialog.folder());
    saveWindowPlacement(shop.store, kPlacementKey, &dialog);
    return dialog.chosenPath();
}

PictureImportDialog::PictureImportDialog(PictureKind kind, const ShopContext &shop, QWidget *parent)
    : QDialog(parent)
    , kind_(kind)
    , shop_(shop)
    , chooseFolder_(&pickFolder)
{
    setObjectName(QStringLiteral("frmAddPicture"));
    setWindowTitle(kTitle);
    setModal(true);

    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("lblDir"));
    folderLabel_->setFrameShape(QFrame::StyledPanel);
    folderLabel_->setTextFormat(Qt::PlainText);
    folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPushButton *browse = makeButton(this, QStringLiteral("cmdDirRef"), QStringLiteral("参照"),
        QStringLiteral("フォルダを選択します"));
    connect(browse, &QPushButton::clicked, this, &PictureImportDialog::browse);
    auto *top = new QHBoxLayout;
    top->addWidget(makeCaption(this, QStringLiteral("ファイルの場所"), browse));
    top->addWidget(folderLabel_, 1);
    top->addWidget(browse);

    cellsBox_ = new QWidget(this);
    auto *grid = new QGridLayout(cellsBox_);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // The thumbnail size is fixed once here from the screen; showPage later asks the loader for
    // this size.
    thumbnailSize_ = fittingThumbnailSize();
    const QSize cell = thumbnailSize_;
    // Cell i goes to column i % 5, with its picture in row (i / 5) * 2 and its name in the row
    // below. For example, i = 7 lands in column 2, picture row 2, name row 3. The 20 cells give
    // four rows of five.
    for (int i = 0; i < kCells; ++i) {
        auto *picture = new QLabel(cellsBox_);
        picture->setObjectName(QStringLiteral("imgPic_%1").arg(i));
        picture->setFixedSize(cell + QSize(4, 4));
        picture->setAlignment(Qt::AlignCenter);
        picture->setFrameShape(QFrame::StyledPanel);
        picture->setAutoFillBackground(true);
        QPalette white = picture->palette();
        white.setColor(QPalette::Window, Qt::white);
        picture->setPalette(white);
        // The filter routes mouse presses on the picture labels to eventFilter, which maps them to
        // a file index.
        picture->installEventFilter(this);
        auto *name = new QLabel(cellsBox_);
        name->setObjectName(QStringLiteral("lblName_%1").arg(i));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setFixedWidth(cell.width() + 4);
        name->setTextFormat(Qt::PlainText);
        // A short last page keeps the dialog's size.
        for (QWidget *w : {static_cast<QWidget *>(picture), static_cast<QWidget *>(name)}) {
            QSizePolicy keep = w->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            w->setSizePolicy(keep);
        }
        pictures_[size_t(i)] = picture;
        names_[size_t(i)] = name;
        grid->addWidget(picture, (i / 5) * 2, i % 5);
        grid->addWidget(name, (i / 5) * 2 + 1, i % 5);
        // Name rows keep a height even when their labels are empty.
        grid->setRowMinimumHeight((i / 5) * 2 + 1, fontMetrics().height() + 8);
    }
    selectionFrame_ = new QFrame(cellsBox_);
    selectionFrame_->setObjectName(QStringLiteral("shpPicSel"));
    selectionFrame_->setFrameShape(QFrame::Box);
    selectionFrame_->setLineWidth(3);
    QPalette accent = selectionFrame_->palette();
    accent.setColor(QPalette::WindowText, accent.color(QPalette::Highlight));
    selectionFrame_->setPalette(accent);
    // The frame lies over a cell, so it lets mouse events through to the picture under it.
    selectionFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    selectionFrame_->hide();

    previous_ = makeButton(
        this, QStringLiteral("cmdPrev"), QStringLiteral("前ページ"), QStringLiteral("PageUp"));
    next_ = makeButton(
        this, QStringLiteral("cmdNext"), QStringLiteral("次ページ"), QStringLiteral("PageDown"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    // 300 files at 20 a page make at most 15 pages, so "15 / 15" is the widest text the label
    // shows.
    pageLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("15 / 15")) + 16);
    read_ = makeButton(this, QStringLiteral("cmdRead"), QStringLiteral("読 込"),
        QStringLiteral("選んだ画像を追加します"));
    QPushButton *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("閉じる"));
    read_->setDefault(true);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(read_, &QPushButton::clicked, this, &PictureImportDialog::readChosen);
    connect(close, &QPushButton::clicked, this, &PictureImportDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(previous_);
    bottom->addWidget(pageLabel_);
    bottom->addWidget(next_);
    bottom->addStretch(1);
    bottom->addWidget(read_);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cellsBox_);
    layout->addLayout(bottom);
    // The dialog takes its layout's size. Hidden cells keep their size, so the dialog never
    // shrinks between pages.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&loader_, &pictures::ThumbnailLoader::thumbnailReady, this,
        &PictureImportDialog::thumbnailReady);
    // Only the request for the page now shown announces pageDrawn; an older request finishing is
    // ignored.
    connect(&loader_, &pictures::ThumbnailLoader::finished, this, [this](int request) {
        if (request == request_)
            emit pageDrawn(page_);
    });

    nameControlsForAccessibility(this);
    const QString last = shop.store.value(core::keys::kDef, lastFolderKey(kind));
    // This comes last because setFolder calls showPage, which needs every widget built above.
    setFolder(last.isEmpty() ? startFolder() : last);
}

QSize PictureImportDialog::thumbnailSize() const
{
    return thumbnailSize_;
}

// Four rows of thumbnails with their names, the folder row and the buttons
// fit the screen, down to 800 × 600.
QSize PictureImportDialog::fittingThumbnailSize() const
{
    // Example with a font height h of 16: the preferred height is 84. On a screen with 560 px
    // available, room is (560 − 160 − 90) / 4 = 77, so the thumbnails are 102 × 77. The height
    // never goes below 3h (48) and never above the preferred 84. The width is always 4/3 of the
    // height.
    const int h = fontMetrics().height();
    int height = h * 21 / 4;
    const QWidget *over = parentWidget() ? parentWidget() : this;
    if (const QScreen *screen = over->screen()) {
        const int room = (screen->availableGeometry().height() - 10 * h - 90) / 4;
        height = qBound(h * 3, room, height);
    }
    return QSize(height * 4 / 3, height);
}

int PictureImportDialog::pageCount() const
{
    // This is a rounded-up division, at least 1 so an empty folder shows "1 / 1". For example, 41
    // files give (41 + 19) / 20 = 3 pages.
    return qMax(1, int((files_.size() + kCells - 1) / kCells));
}

void PictureImportDialog::setFolder(const QString &folder)
{
    folder_ = QDir::cleanPath(folder);
    folderLabel_->setText(QDir::toNativeSeparators(folder_));
    folderLabel_->setToolTip(folderLabel_->text());
    // drawn_ is keyed by bare file names, so it must be emptied when the folder changes.
    files_.clear();
    drawn_.clear();
    const QStringList found = QDir(folder_).entryList(
        pictures::pictureNameFilters(kind_), QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : found) {
        // The 300-file cap counts only listable names; files come sorted by name, so the first
        // ones alphabetically are kept.
        if (files_.size() == kMaxFiles)
            break;
        if (listable(name))
            files_ << name;
    }
    selection_ = -1;
    // page_ is set to -1 so the showPage(0) below cannot return early and redraws the new folder
    // even when page 0 was already shown.
    page_ = -1;
    showPage(0);
}

void PictureImportDialog::showPage(int page)
{
    // Out-of-range pages are clamped; PageDown on the last page asks for the same page and returns
    // at the next check.
    page = qBound(0, page, pageCount() - 1);
    if (page == page_ && request_ >= 0)
        return;
    page_ = page;
    pageLabel_->setText(QStringLiteral("%1 / %2").arg(page_ + 1).arg(pageCount()));
    previous_->setEnabled(page_ > 0);
    // For example, with 40 files on page 1, (1 + 1) × 20 < 40 is false, so "次ページ" is disabled.
    next_->setEnabled((page_ + 1) * kCells < files_.size());

    QStringList paths;
    const QDir dir(folder_);
    for (int i = 0; i < kCells; ++i) {
        const int index = page_ * kCells + i;
        QLabel *picture = pictures_[size_t(i)];
        QLabel *name = names_[size_t(i)];
        QString &drawing = drawingNames_[size_t(i)];
        // Every cell's pending name is cleared first, so a late reply cannot land in a cell that
        // now shows another file.
        drawing.clear();
        if (index >= files_.size()) {
            picture->hide();
            name->hide();
            picture->clear();
            // paths gets one entry per cell in cell order, empty where nothing is to be drawn, so
            // the cell number a reply carries matches drawingNames_.
            paths << QString();
            continue;
        }
        const QString &file = files_[index];
        picture->show();
        name->show();
        picture->setToolTip(file);
        picture->setAccessibleName(pictures::pictureCaption(file));
        name->setText(name->fontMetrics().elidedText(
            pictures::pictureCaption(file), Qt::ElideRight, name->width()));
        name->setToolTip(file);
        if (drawn_.contains(file)) {
            showCellPicture(i, drawn_.value(file));
            paths << QString();
        } else {
            picture->clear();
            drawing = file;
            paths << dir.filePath(file);
        }
    }
    // This runs before the new request, so "読 込" and the frame already match the page.
    placeSelectionFrame();
    request_ = loader_.request(
        paths, thumbnailSize() * devicePixelRatioF(), pictures::thumbnailFit(kind_));
}

void PictureImportDialog::showCellPicture(int cell, const QImage &image)
{
    QImage shown = image;
    // With the ratio set, the pixmap is shown at the logical thumbnail size.
    shown.setDevicePixelRatio(devicePixelRatioF());
    pictures_[size_t(cell)]->setPixmap(QPixmap::fromImage(shown));
}

void PictureImportDialog::thumbnailReady(int request, int cell, const QImage &image)
{
    // Replies to an earlier showPage, or with a cell number outside the grid, are ignored.
    if (request != request_ || cell < 0 || cell >= kCells)
        return;
    const QString file = drawingNames_[size_t(cell)];
    // An empty name means the cell asked for nothing, because it was cached or beyond the last
    // file.
    if (file.isEmpty())
        return;
    drawn_.insert(file, image);
    showCellPicture(cell, image);
}

void PictureImportDialog::select(int index)
{
    // An index outside files_ leaves the selection as it was.
    if (index < 0 || index >= files_.size())
        return;
    selection_ = index;
    placeSelectionFrame();
}

void PictureImportDialog::placeSelectionFrame()
{
    // The selection counts as shown when its page is the current one. "読 込" is enabled only then.
    const bool onPage = selection_ >= 0 && selection_ / kCells == page_;
    read_->setEnabled(onPage);
    if (!onPage) {
        selectionFrame_->hide();
        return;
    }
    // The layout is activated first so the cell geometry is up to date, for example on the first
    // draw before the dialog is shown.
    cellsBox_->layout()->activate();
    const QRect cell = pictures_[size_t(selection_ % kCells)]->geometry();
    // The frame reaches 3 px beyond the cell on each side, matching its line width of 3.
    selectionFrame_->setGeometry(cell.adjusted(-3, -3, 3, 3));
    selectionFrame_->show();
    selectionFrame_->raise();
}

void PictureImportDialog::browse()
{
    // An empty result means the chooser was cancelled, and the folder stays as it is.
    const QString chosen = chooseFolder_(this, folder_);
    if (chosen.isEmpty())
        return;
    // The kind's own folder is where the picture would be copied to.
    if (sameFolder(chosen, pictures::pictureFolder(shop_.data.paths, kind_))) {
        shop_.messages.tell(
            QStringLiteral("このフォルダは選択できません"), kTitle, core::MessageIcon::Error);
        return;
    }
    setFolder(chosen);
}

void PictureImportDialog::readChosen()
{
    // A double-click reaches here directly, so the enabled state of "読 込" is checked again.
    if (selection_ < 0 || selection_ / kCells != page_)
        return;
    chosen_ = QDir(folder_).filePath(files_[selection_]);
    // Thumbnails still pending for the page are cancelled before the dialog closes.
    loader_.cancel();
    accept();
}

void PictureImportDialog::reject()
{
    loader_.cancel();
    // Esc, the close box and "閉じる" all come here, so chosenPath() is "" after any of them.
    chosen_.clear();
    QDialog::reject();
}

bool PictureImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto it = std::find(pictures_.begin(), pictures_.end(), watched);
        if (it != pictures_.end()
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The index is the page's first file plus the cell number. For example, cell 3 on page
            // 2 is file 43.
            select(page_ * kCells + int(it - pictures_.begin()));
            if (event->type() == QEvent::MouseButtonDblClick)
                readChosen();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PictureImportDialog::keyPressEvent(QKeyEvent *event)
{
    // PageUp and PageDown turn the page; every other key, Enter and Esc included, goes to QDialog.
    if (event->key() == Qt::Key_PageUp)
        showPage(page_ - 1);
    else if (event->key() == Qt::Key_PageDown)
        showPage(page_ + 1);
    else
        return QDialog::keyPressEvent(event);
    event->accept();
}

void PictureImportDialog::wheelEvent(QWheelEvent *event)
{
    // Wheel movement adds up across events, and each 120 units turns one page. Two events of −60
    // turn forward once, on the second event. Scrolling down (negative) goes to the next page.
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        showPage(page_ + 1);
    }
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        showPage(page_ - 1);
    }
    event->accept();
}

void PictureImportDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The frame follows its cell's new geometry.
    placeSelectionFrame();
}

} // namespace yk::ui
