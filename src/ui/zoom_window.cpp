/*
 * Draws the sheet fitted to the widget with the paper's aspect and lets SheetDrag move its
 * elements; the dialog adds a back button and closes on the picture's double-click. The background
 * layer is rebuilt only when it is marked stale or the sheet's device-pixel size changes. The
 * element rectangles are recomputed on every resize, page change and drop. Each paint composes a
 * new image: a white fill, then the document's preview over the cached background and the photo
 * layer.
 */
#include "ui/zoom_window.h"

#include "core/numeric.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace yk::ui {

ZoomPicture::ZoomPicture(sheet::SheetDocument &document, bool editingTemplate, QWidget *parent)
    : QWidget(parent)
    , document_(document)
    , editingTemplate_(editingTemplate)
    , photoLayer_(&document.messages())
{
    setObjectName(QStringLiteral("picZoom"));
    setAccessibleName(QStringLiteral("拡大表示"));
    // paintEvent covers every pixel, first with the button colour and then with the image, so Qt
    // need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&document_, &sheet::SheetDocument::changed, this, &ZoomPicture::documentChanged);
    drag_ = new SheetDrag(*this, document_, this);
}

QSize ZoomPicture::devicePixels(QSize logical) const
{
    // Example: a 400x300 sheet at ratio 1.5 becomes 600x450 device pixels; lround rounds
    // fractional results to the nearest pixel instead of truncating them.
    const qreal ratio = devicePixelRatioF();
    return QSize(
        int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio)));
}

void ZoomPicture::documentChanged(sheet::SheetDocument::Changes what)
{
    // Background or Page changes force a rebuild of the background layer, and a Page change also
    // refits the sheet.
    if (what & (sheet::SheetDocument::Background | sheet::SheetDocument::Page))
        backgroundStale_ = true;
    if (what & sheet::SheetDocument::Page)
        calcZoom();
    if (what & (sheet::SheetDocument::Repaint | sheet::SheetDocument::Background))
        update();
}

// The sheet keeps the paper's aspect, as large as the picture allows,
// centred.
void ZoomPicture::calcZoom()
{
    const print::PrintGeometry &g = document_.page().geometry;
    QRect sheet;
    // A page or widget without size leaves the sheet empty, and paintEvent then draws only the
    // fill.
    if (g.pageWidthDots > 0 && g.pageHeightDots > 0 && width() > 0 && height() > 0) {
        // Aspects are compared by cross-multiplying in 64 bits, with no division and no overflow.
        // Example: a 2000x3000 page in a 600x600 widget gives 2000*600 <= 3000*600, so the height
        // is filled, w = 400 and the sheet is 400x600 at x=100.
        if (qint64(g.pageWidthDots) * height() <= qint64(g.pageHeightDots) * width()) {
            const int w = std::max(
                1, core::roundInt(double(g.pageWidthDots) * height() / g.pageHeightDots));
            sheet = QRect((width() - w) / 2, 0, w, height());
        } else {
            const int h
                = std::max(1, core::roundInt(double(g.pageHeightDots) * width() / g.pageWidthDots));
            sheet = QRect(0, (height() - h) / 2, width(), h);
        }
    }
    // Only a size change makes the background stale; moving the sheet keeps the layer.
    if (sheet.size() != sheet_.size())
        backgroundStale_ = true;
    sheet_ = sheet;
    // The zoom window takes the company's and the title's size from the
    // layout, as the printer page does.
    rects_ = document_.elementRectsFor(sheet_.size(), false);
}

void ZoomPicture::dropped()
{
    calcZoom();
    update();
}

void ZoomPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    calcZoom();
    update();
}

void ZoomPicture::ensureBackground()
{
    const QSize size = devicePixels(sheet_.size());
    // The buffer's own size is compared too, so a change of the device-pixel ratio also rebuilds
    // it.
    if (!backgroundStale_ && background_.image().size() == size)
        return;
    setCursor(Qt::WaitCursor);
    background_.build(size.width(), size.height(), document_.backgroundSettings());
    unsetCursor();
    backgroundStale_ = false;
}

void ZoomPicture::compose(QImage &image) const
{
    image.fill(Qt::white);
    QPainter painter(&image);
    document_.drawPreview(painter, image.size(), background_, photoLayer_);
}

QImage ZoomPicture::sheetPicture() const
{
    QImage image(devicePixels(sheet_.size()), QImage::Format_RGB32);
    if (!image.isNull())
        compose(image);
    return image;
}

void ZoomPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (sheet_.isEmpty() || !document_.hasPage())
        return;
    ensureBackground();
    QImage image(devicePixels(sheet_.size()), QImage::Format_RGB32);
    if (image.isNull())
        return;
    compose(image);
    // With the ratio set, drawImage places the device-pixel image at the sheet's logical size.
    image.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(sheet_.topLeft(), image);
}

ZoomWindow::ZoomWindow(sheet::SheetDocument &document, bool editingTemplate, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral("拡大表示"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    auto *row = new QHBoxLayout;
    QPushButton *back = makeButton(this, QStringLiteral("cmdRet"), QStringLiteral("戻る"),
        QStringLiteral("拡大表示を閉じます"));
    back->setDefault(true);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(back);
    row->addStretch(1);
    layout->addLayout(row);
    picture_ = new ZoomPicture(document, editingTemplate, this);
    connect(picture_, &ZoomPicture::closeRequested, this, &QDialog::accept);
    layout->addWidget(picture_, 1);
    nameControlsForAccessibility(this);
}

void showZoomWindow(QWidget *parent, sheet::SheetDocument &document, bool editingTemplate)
{
    {
        // The inner scope destroys the dialog before the document's rectangles are recomputed for
        // the main window.
        ZoomWindow zoom(document, editingTemplate, parent);
        // The screen's whole free area even where no window manager
        // maximises it.
        const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen)
            zoom.setGeometry(screen->availableGeometry());
        zoom.setWindowState(zoom.windowState() | Qt::WindowMaximized);
        zoom.exec();
    }
    // Any element may have moved there.
    document.updateAllRects();
    document.repaint();
}

} // namespace yk::ui
