#pragma once
// The zoom window (frmZoom, "拡大表示"): the sheet as large as the screen
// allows, its elements dragged as on the preview, each drop written
// straight into the design. "戻る", Esc or a double-click on the picture
// closes it; the main window then recomputes its own rectangles.

#include "render/background_buffer.h"
#include "render/photo_layer.h"
#include "sheet/sheet_document.h"
#include "ui/preview_drag.h"

#include <QDialog>

namespace yk::ui {

// picZoom: the sheet, fitted into the widget with the paper's aspect and
// centred, on its own background layer.
class ZoomPicture : public QWidget, public DragView {
    Q_OBJECT
public:
    ZoomPicture(sheet::SheetDocument &document, bool editingTemplate, QWidget *parent = nullptr);

    // Recomputes every element rectangle of the picture (CalcZoom).
    void calcZoom();

    QWidget *viewWidget() const override { return const_cast<ZoomPicture *>(this); }
    QRect sheetArea() const override { return sheet_; }
    const render::ElementRects &elementRects() const override { return rects_; }
    QImage sheetPicture() const override;
    const render::BackgroundBuffer &backgroundLayer() const override { return background_; }
    bool editingTemplate() const override { return editingTemplate_; }
    sheet::DropView dropView() const override { return sheet::DropView::Zoom; }
    void dropped() override;
    void doubleClicked() override { emit closeRequested(); }

    SheetDrag *drag() const { return drag_; }

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void documentChanged(sheet::SheetDocument::Changes what);
    QSize devicePixels(QSize logical) const;
    void ensureBackground();
    void compose(QImage &image) const;

    sheet::SheetDocument &document_;
    bool editingTemplate_;
    QRect sheet_;
    render::ElementRects rects_;
    render::BackgroundBuffer background_;
    mutable render::PhotoLayer photoLayer_;
    bool backgroundStale_ = true;
    SheetDrag *drag_ = nullptr;
};

class ZoomWindow : public QDialog {
    Q_OBJECT
public:
    // `editingTemplate`: the photo panel shows the template (a drag on the
    // photo moves the template).
    ZoomWindow(sheet::SheetDocument &document, bool editingTemplate, QWidget *parent = nullptr);

    ZoomPicture *picture() const { return picture_; }

private:
    ZoomPicture *picture_;
};

// Shows the zoom window over `parent`, maximised and modal; afterwards the
// preview's rectangles are recomputed and it is repainted.
void showZoomWindow(QWidget *parent, sheet::SheetDocument &document, bool editingTemplate);

} // namespace yk::ui
