/*
 * Turns mouse events on a sheet view into element drags. SheetDrag filters the view widget's
 * events: hovering sets a move cursor over a hit element, and a press records the hit, the start
 * point and the grab offset, then starts the DragOverlay with a still picture of the sheet. Moves
 * shift only the overlay's picture, or, for the template, place it anew and redraw the photo on a
 * copy of the sheet without it. The release hides the overlay and hands the clamped displacement
 * to sheet::dropElement before the view's dropped(). Points are in sheet pixels from the sheet
 * area's top-left; the cached images are in device pixels.
 */
#include "ui/preview_drag.h"

#include "core/numeric.h"
#include "core/small_routines.h"
#include "sheet/drag_pictures.h"
#include "sheet/sheet_document.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace yk::ui {

using render::SheetElement;

namespace {

// These stay centred on the sheet's axis and move only up and down.
bool movesVerticallyOnly(SheetElement e)
{
    // The same test picks the vertical cursor in hover and keeps the picture's left edge fixed in
    // move.
    return e == SheetElement::Address || e == SheetElement::Names || e == SheetElement::Title
        || e == SheetElement::Company || e == SheetElement::Omote;
}

QRect toQRect(const render::ElementRect &r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

QRect deviceRect(const QRect &r, qreal ratio)
{
    return QRect(int(std::floor(r.left() * ratio)), int(std::floor(r.top() * ratio)),
        int(std::ceil(r.width() * ratio)), int(std::ceil(r.height() * ratio)));
}

// The part of the sheet under `rect` (device pixels), transparent where the
// element reaches beyond the sheet.
QImage cutOut(const QImage &sheet, const QRect &rect)
{
    // Premultiplied ARGB filled transparent, so any part of rect beyond the sheet stays
    // see-through; a null image goes back as is, and the overlay then draws no picture and no
    // washed-out place.
    QImage picture(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.drawImage(QPoint(0, 0), sheet, rect);
    return picture;
}

} // namespace

// ---- DragOverlay

DragOverlay::DragOverlay(QWidget *view)
    : QWidget(view)
{
    setObjectName(QStringLiteral("dragOverlay"));
    // The mouse still reaches the view widget below, whose event filter drives the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // paintEvent covers every dirty rectangle with the still sheet, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DragOverlay::start(
    const QRect &area, const QImage &sheet, const QRect &from, const QImage &picture)
{
    // The overlay covers the sheet area, so its own coordinates are sheet pixels.
    setGeometry(area);
    sheet_ = sheet;
    // With the ratio set, the device-pixel images are drawn at their size in sheet pixels.
    sheet_.setDevicePixelRatio(devicePixelRatioF());
    picture_ = picture;
    picture_.setDevicePixelRatio(devicePixelRatioF());
    // The size comes from `from`, in sheet pixels, not from the device-pixel picture.
    pictureSize_ = from.size();
    from_ = from;
    at_ = from.topLeft();
    raise();
    show();
    update();
}

// Equal points cause no repaint; otherwise only the union of the old and new picture rectangles,
// grown by one pixel, is repainted.
void DragOverlay::moveTo(QPoint topLeft)
{
    if (topLeft == at_)
        return;
    const QRect old = pictureRect();
    at_ = topLeft;
    update(old.united(pictureRect()).adjusted(-1, -1, 1, 1));
}

void DragOverlay::setSheet(const QImage &sheet)
{
    sheet_ = sheet;
    sheet_.setDevicePixelRatio(devicePixelRatioF());
    // A new still sheet changes everywhere, so the whole overlay repaints.
    update();
}

void DragOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const qreal ratio = devicePixelRatioF();
    // Only the dirty part is redrawn: the target in sheet pixels, the source the same rectangle in
    // the image's device pixels, e.g. dirty (10,10,20,20) at ratio 2 reads (20,20,40,40).
    painter.drawImage(QRectF(dirty), sheet_, QRectF(deviceRect(dirty, ratio)));
    // A template drag starts with no picture, so only the sheet is shown.
    if (picture_.isNull())
        return;
    // Where the element stood: washed out, so it looks lifted off the sheet.
    if (from_.intersects(dirty))
        painter.fillRect(from_, QColor(255, 255, 255, 170));
    // The picture at its current place, then a one-pixel frame in the highlight colour just inside
    // it.
    painter.drawImage(at_, picture_);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pictureRect().adjusted(0, 0, -1, -1));
}

// ---- SheetDrag

SheetDrag::SheetDrag(DragView &view, sheet::SheetDocument &document, QObject *parent)
    : QObject(parent)
    , view_(view)
    , document_(document)
    , watched_(view.viewWidget())
    , overlay_(new DragOverlay(view.viewWidget()))
    , photoLayer_(&document.messages())
{
    view.viewWidget()->installEventFilter(this);
    // Tracking lets moves without a button reach hover for the cursor.
    view.viewWidget()->setMouseTracking(true);
}

SheetDrag::~SheetDrag() = default;

double SheetDrag::dotsPerPixel() const
{
    return sheet::dotsPerViewPixel(document_, view_.sheetArea().height());
}

QPoint SheetDrag::sheetPoint(const QPointF &widgetPos) const
{
    // Widget coordinates less the sheet area's top-left, rounded to whole sheet pixels.
    const QPointF p = widgetPos - QPointF(view_.sheetArea().topLeft());
    return QPoint(core::roundInt(p.x()), core::roundInt(p.y()));
}

QPoint SheetDrag::clamped(QPoint p) const
{
    return core::clampToArea(view_.sheetArea().size(), p.x(), p.y());
}

bool SheetDrag::eventFilter(QObject *watched, QEvent *event)
{
    // watched_ turns null once the widget is gone; events of other objects pass untouched.
    if (!watched_ || watched != watched_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // Consumed only when a drag starts or goes on, so presses beside elements reach the view.
        return press(sheetPoint(e->position()));
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (dragging())
            move(sheetPoint(e->position()));
        else
            hover(sheetPoint(e->position()));
        // Moves are eaten only while dragging; hover moves still reach the view.
        return dragging();
    }
    case QEvent::MouseButtonRelease: {
        if (!dragging())
            return false;
        release(sheetPoint(static_cast<QMouseEvent *>(event)->position()));
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Double-clicks are always consumed, and do nothing during a drag.
        if (!dragging())
            view_.doubleClicked();
        return true;
    default:
        return false;
    }
}

void SheetDrag::hover(QPoint p)
{
    const std::optional<render::ElementHit> hit
        = render::hitTest(view_.elementRects(), p.x(), p.y(), view_.editingTemplate());
    QWidget *w = view_.viewWidget();
    if (!hit)
        w->unsetCursor();
    else
        w->setCursor(movesVerticallyOnly(hit->element) ? Qt::SizeVerCursor : Qt::SizeAllCursor);
}

bool SheetDrag::press(QPoint p)
{
    // Another button pressed during a drag is swallowed and changes nothing.
    if (dragging())
        return true;
    const std::optional<render::ElementHit> hit
        = render::hitTest(view_.elementRects(), p.x(), p.y(), view_.editingTemplate());
    if (!hit || !document_.hasPage())
        return false;
    hit_ = hit;
    start_ = p;
    last_ = p;
    dragRect_ = toQRect(view_.elementRects().rect(hit->element, hit->line));
    // The pointer's offset inside the element: a press at (50,40) on an element at (30,35) gives
    // (20,5), so a move to (80,60) puts the picture at (60,55).
    grab_ = p - dragRect_.topLeft();
    ratio_ = view_.viewWidget()->devicePixelRatioF();
    const QImage sheet = view_.sheetPicture();
    // The template keeps its start place and a sheet without the photo built once; the overlay
    // gets no picture, since the photo itself is redrawn.
    if (hit->element == SheetElement::Template) {
        const design::SheetDesign &d = document_.design();
        templateStart_ = QPoint(d.templateX, d.templateY);
        withoutPhoto_ = sheet::sheetWithoutPhoto(document_, sheet.size(), view_.backgroundLayer());
        overlay_->start(view_.sheetArea(), sheet, QRect(), QImage());
    } else {
        overlay_->start(
            view_.sheetArea(), sheet, dragRect_, cutOut(sheet, deviceRect(dragRect_, ratio_)));
    }
    view_.viewWidget()->setCursor(Qt::ClosedHandCursor);
    return true;
}

void SheetDrag::move(QPoint raw)
{
    const QPoint c = clamped(raw);
    if (hit_->element == SheetElement::Template) {
        if (raw == last_)
            return;
        last_ = raw;
        // Each move derives the place from the start place and the whole displacement since the
        // press, not step by step.
        const QPoint place
            = sheet::templatePlaceFor(document_, templateStart_, c - start_, dotsPerPixel());
        const design::SheetDesign &d = document_.design();
        // An unchanged place needs no redraw.
        if (place == QPoint(d.templateX, d.templateY))
            return;
        // The place is written to the document during the drag, and the photo is drawn on a fresh
        // copy so the previous placement leaves no trace.
        sheet::setTemplatePlace(document_, place);
        QImage frame = withoutPhoto_.copy();
        sheet::drawPhotoOnView(document_, frame, photoLayer_);
        overlay_->setSheet(frame);
        return;
    }
    const int left = movesVerticallyOnly(hit_->element) ? dragRect_.left() : c.x() - grab_.x();
    overlay_->moveTo(QPoint(left, c.y() - grab_.y()));
}

void SheetDrag::release(QPoint raw)
{
    const QPoint c = clamped(raw);
    // The hit is copied before the reset, so dragging() is already false during the drop and
    // dropped().
    const render::ElementHit hit = *hit_;
    hit_.reset();
    withoutPhoto_ = QImage();
    overlay_->hide();
    view_.viewWidget()->unsetCursor();
    // The clamped displacement in view pixels, scaled by dotsPerPixel; templateStart_ serves a
    // template drop.
    sheet::dropElement(
        document_, hit, c - start_, dotsPerPixel(), view_.dropView(), templateStart_);
    view_.dropped();
    photoLayer_.releaseWorkingImages();
}

} // namespace yk::ui
