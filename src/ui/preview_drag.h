#pragma once
// Dragging the elements of the sheet with the mouse, on the main window's
// preview and on the zoom window's picture alike.
//
// A press on an element lifts it: a picture of it follows the pointer over
// a still copy of the sheet, and nothing is laid out or composed until the
// release, which converts the displacement into the element's offsets in
// printer dots and runs the view's chain. The names block's items and the
// inscription move only up and down. While the photo panel edits the
// template, a drag on the photo moves the template inside it, the photo
// redrawn at every move. A double-click is the view's own (the preview
// opens the zoom window, the zoom window closes).

#include "render/element_rects.h"
#include "render/photo_layer.h"
#include "sheet/element_moves.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>

namespace yk::render {
class BackgroundBuffer;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

// A view of the sheet that elements are dragged on.
class DragView {
public:
    virtual ~DragView() = default;
    // The widget that shows the sheet and receives the mouse.
    virtual QWidget *viewWidget() const = 0;
    // Where the sheet stands in the widget; the element rectangles are in
    // its pixels, from its top-left corner.
    virtual QRect sheetArea() const = 0;
    virtual const render::ElementRects &elementRects() const = 0;
    // The sheet as the view shows it, in device pixels.
    virtual QImage sheetPicture() const = 0;
    virtual const render::BackgroundBuffer &backgroundLayer() const = 0;
    // True while a drag on the photo moves its template.
    virtual bool editingTemplate() const = 0;
    virtual sheet::DropView dropView() const = 0;
    // After the drop's chain (the zoom window recomputes its rectangles).
    virtual void dropped() { }
    virtual void doubleClicked() = 0;
};

// The still sheet and the lifted element's picture over the view while a
// drag lasts: the view below is not painted again.
class DragOverlay : public QWidget {
public:
    explicit DragOverlay(QWidget *view);

    // Shows `sheet` (device pixels) over `area` of the view, the element's
    // place `from` (sheet pixels) washed out and `picture` standing there.
    void start(const QRect &area, const QImage &sheet, const QRect &from, const QImage &picture);
    // The picture's new top-left corner, in sheet pixels.
    void moveTo(QPoint topLeft);
    // A new still sheet (the template's drag redraws the photo).
    void setSheet(const QImage &sheet);
    QRect pictureRect() const { return QRect(at_, picture_.isNull() ? QSize() : pictureSize_); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage sheet_;
    QImage picture_;
    QSize pictureSize_;
    QRect from_;
    QPoint at_;
};

class SheetDrag : public QObject {
    Q_OBJECT
public:
    SheetDrag(DragView &view, sheet::SheetDocument &document, QObject *parent = nullptr);
    ~SheetDrag() override;

    bool dragging() const { return hit_.has_value(); }
    // The element being dragged.
    std::optional<render::ElementHit> dragged() const { return hit_; }
    DragOverlay *overlay() const { return overlay_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint sheetPoint(const QPointF &widgetPos) const;
    QPoint clamped(QPoint p) const;
    bool press(QPoint p);
    void move(QPoint raw);
    void release(QPoint raw);
    void hover(QPoint p);
    double dotsPerPixel() const;

    DragView &view_;
    sheet::SheetDocument &document_;
    // The widget watched, kept apart from the view: while a window is
    // destroyed its widgets still get events, and the view may be half gone.
    QPointer<QWidget> watched_;
    DragOverlay *overlay_;
    render::PhotoLayer photoLayer_;

    std::optional<render::ElementHit> hit_;
    QPoint start_;
    QPoint grab_;
    QRect dragRect_;
    QPoint templateStart_;
    QPoint last_;
    QImage withoutPhoto_;
    qreal ratio_ = 1;
};

} // namespace yk::ui
