/*
 * Binds each main-window picture panel to the document's picture map. The constructor finds a
 * panel's PictureCells through the object name of its first cell. It then wires up the panel's
 * page choice, cell clicks and "キャンセル" button, and redraws visible panels whenever the document
 * reports a list change. drawPage fills the six cells from the kind's list, starting at the
 * panel's first index, and clears the checked cell. choose and remove pass a click to
 * sheet::choosePicture and sheet::removePicture. All per-kind state sits in panels_, indexed by
 * the kind's value.
 */
#include "ui/picture_panel_pages.h"

#include "pictures/picture_thumbnail.h"
#include "sheet/picture_choice.h"
#include "sheet/sheet_document.h"
#include "ui/picture_panels.h"

#include <QDir>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace yk::ui {

using pictures::PictureKind;

namespace {

// Cells per page. With the page capped at 3 in showPage, list indices 18 + 5 = 23 are read, so
// each kind's list must hold at least 24 places.
constexpr int kCells = 6;

// Ties a kind to the object names given in picture_panels.cpp: the cell prefix there plus "_0",
// and the cancel button's name.
struct PanelNames {
    PictureKind kind;
    const char *cell;
    const char *cancel;
};

constexpr PanelNames kPanels[] = {
    {PictureKind::Mizuhiki, "imgMusubi_0", "cmdMusubiCancel"},
    {PictureKind::Template, "imgTemplate_0", "cmdTemplateCancel"},
    {PictureKind::Background, "imgHaikei_0", "cmdHaikeiCancel"},
    {PictureKind::Logo, "imgLogo_0", "cmdLogoCancel"},
    {PictureKind::Frame, "imgFrame_0", "cmdFrameCancel"},
};

} // namespace

PicturePanelPages::PicturePanelPages(QWidget *window, sheet::SheetDocument &document)
    : QObject(window)
    , document_(document)
{
    // A panel whose first cell or PictureCells parent is not found is skipped, and its Panel keeps
    // null cells. Every later method checks for that.
    for (const PanelNames &names : kPanels) {
        auto *first = window->findChild<QToolButton *>(QLatin1String(names.cell));
        auto *cells = first ? qobject_cast<PictureCells *>(first->parentWidget()) : nullptr;
        if (!cells)
            continue;
        const PictureKind kind = names.kind;
        panel(kind).cells = cells;
        cells->installEventFilter(this);
        // One single-shot timer per panel. Each Resize event restarts it, so a drag-resize redraws
        // once, 60 ms after the last resize.
        auto *resized = new QTimer(this);
        resized->setSingleShot(true);
        resized->setInterval(60);
        connect(resized, &QTimer::timeout, this, [this, kind] { drawPage(kind); });
        panel(kind).resized = resized;
        connect(cells, &PictureCells::pageChosen, this,
            [this, kind](int page) { showPage(kind, page); });
        connect(cells, &PictureCells::cellClicked, this,
            [this, kind](int cell) { choose(kind, cell); });
        if (auto *cancel = window->findChild<QPushButton *>(QLatin1String(names.cancel)))
            connect(cancel, &QPushButton::clicked, this, [this, kind] { remove(kind); });
    }
    // Only list changes redraw here, and only visible panels. Hidden ones are drawn by their Show
    // event in eventFilter.
    connect(&document_, &sheet::SheetDocument::changed, this,
        [this](sheet::SheetDocument::Changes what) {
            if (!(what & sheet::SheetDocument::Lists))
                return;
            for (PictureKind kind : pictures::allPictureKinds())
                if (panel(kind).cells && panel(kind).cells->isVisible())
                    drawPage(kind);
        });
}

int PicturePanelPages::firstShown(PictureKind kind) const
{
    return panel(kind).first;
}

int PicturePanelPages::selection(PictureKind kind) const
{
    return panel(kind).selection;
}

bool PicturePanelPages::eventFilter(QObject *watched, QEvent *event)
{
    // A panel or tab coming into view shows its page as the lists are now;
    // a panel resized draws its pictures at the new size.
    for (PictureKind kind : pictures::allPictureKinds()) {
        if (panel(kind).cells != watched)
            continue;
        if (event->type() == QEvent::Show)
            drawPage(kind);
        else if (event->type() == QEvent::Resize && panel(kind).cells->isVisible())
            panel(kind).resized->start();
    }
    return QObject::eventFilter(watched, event);
}

void PicturePanelPages::showPage(PictureKind kind, int page)
{
    // Out-of-range pages are clamped. For example, page 2 gives first index 12 and page 7 gives
    // 18. drawPage then clears the selection.
    panel(kind).first = qBound(0, page, 3) * kCells;
    drawPage(kind);
}

void PicturePanelPages::setSelection(PictureKind kind, int cell)
{
    Panel &p = panel(kind);
    p.selection = cell;
    if (!p.cells)
        return;
    // cell -1 leaves every cell unchecked. Auto-exclusivity is turned off around setChecked so
    // that even the checked button can be cleared.
    for (int i = 0; i < kCells; ++i) {
        QToolButton *b = p.cells->cell(i);
        // An exclusive button cannot be unchecked by itself.
        b->setAutoExclusive(false);
        b->setChecked(i == cell);
        b->setAutoExclusive(true);
    }
}

void PicturePanelPages::drawPage(PictureKind kind)
{
    Panel &p = panel(kind);
    if (!p.cells)
        return;
    const pictures::PictureMap::List &list = document_.data().pictureMap.list(kind);
    const QDir folder(pictures::pictureFolder(document_.data().paths, kind));
    for (int i = 0; i < kCells; ++i) {
        QToolButton *b = p.cells->cell(i);
        // The picture fills the cell above its caption.
        const QSize icon
            = (b->size() - QSize(10, b->fontMetrics().height() + 16)).expandedTo(QSize(24, 16));
        if (b->iconSize() != icon)
            b->setIconSize(icon);
        const QString &name = list[size_t(p.first + i)];
        QImage image;
        if (!name.isEmpty()) {
            // The thumbnail is requested in device pixels (90×60 at ratio 2 becomes 180×120). The
            // image's ratio is then set so it draws at the logical size.
            const qreal ratio = b->devicePixelRatioF();
            image = pictures::pictureThumbnail(
                folder.filePath(name), b->iconSize() * ratio, pictures::thumbnailFit(kind));
            image.setDevicePixelRatio(ratio);
        }
        // An empty place, or a file whose thumbnail comes back null, shows no icon.
        b->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
        const QString caption = pictures::pictureCaption(name);
        b->setText(b->fontMetrics().elidedText(caption, Qt::ElideRight, b->width() - 4));
        b->setToolTip(name.isEmpty() ? QString() : caption);
        b->setAccessibleName(name.isEmpty() ? QStringLiteral("空き %1").arg(i + 1) : caption);
        // Empty places are disabled, so only places holding a file can be clicked.
        b->setEnabled(!name.isEmpty());
    }
    // Every redraw unchecks all cells, including after a page switch, even if the sheet still
    // carries one of the kind's pictures.
    setSelection(kind, -1);
}

void PicturePanelPages::choose(PictureKind kind, int cell)
{
    Panel &p = panel(kind);
    // cell is relative to the page, so the list index is first + cell (page 2, cell 4 → index 16).
    const QString name = document_.data().pictureMap.list(kind)[size_t(p.first + cell)];
    // A click has already checked the auto-exclusive button. Re-applying the previous selection
    // undoes that for an empty place.
    if (name.isEmpty()) {
        setSelection(kind, p.selection);
        return;
    }
    setSelection(kind, cell);
    // A template and a frame take each other's place on the photo.
    if (sheet::choosePicture(document_, kind, name)) {
        // The other kind's cells are cleared only when choosePicture reports success.
        if (kind == PictureKind::Template)
            setSelection(PictureKind::Frame, -1);
        else if (kind == PictureKind::Frame)
            setSelection(PictureKind::Template, -1);
    }
}

void PicturePanelPages::remove(PictureKind kind)
{
    // The cell is unchecked before the picture leaves the sheet, whatever removePicture does.
    setSelection(kind, -1);
    sheet::removePicture(document_, kind);
}

} // namespace yk::ui
