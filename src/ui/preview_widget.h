#pragma once
// The preview (picPreview): the sheet as the document composes it, drawn at
// the screen's pixel density on its own background layer. It lays out
// nothing itself. It takes the room the window gives it, keeps the paper's
// aspect inside it, and covers the strips the paper does not fill with the
// masks "ここには印刷できません。".

#include "render/background_buffer.h"
#include "render/photo_layer.h"
#include "sheet/sheet_document.h"

#include <QWidget>

class QLabel;

namespace yk::ui {

class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWidget(sheet::SheetDocument &document, QWidget *parent = nullptr);

    // The sheet's rectangle inside the widget, in widget coordinates.
    QRect sheetRect() const { return sheet_; }
    // How many times the background was built (for the tests of when it is).
    int backgroundBuilds() const { return backgroundBuilds_; }
    // What the last paint showed, in device pixels: the sheet alone.
    QImage grabSheet() const;
    // The background layer the sheet is shown on (what a drag shows under
    // the element it lifts).
    const render::BackgroundBuffer &background() const { return background_; }

    QSize sizeHint() const override { return QSize(560, 480); }
    QSize minimumSizeHint() const override { return QSize(240, 200); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void documentChanged(sheet::SheetDocument::Changes what);
    void placeSheet();
    QSize devicePixels(QSize logical) const;
    void ensureBackground();

    sheet::SheetDocument &document_;
    QRect sheet_;
    QLabel *maskA_ = nullptr; // left or top strip
    QLabel *maskB_ = nullptr; // right or bottom strip
    render::BackgroundBuffer background_;
    render::PhotoLayer photoLayer_;
    bool backgroundStale_ = true;
    int backgroundBuilds_ = 0;
};

} // namespace yk::ui
