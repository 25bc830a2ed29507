/*
 * Shows the document's sheet inside whatever room the widget gets. documentChanged maps the
 * document's change flags to work: a page change fits the paper again, and a background change
 * marks the cached layer stale. placeSheet keeps the paper's aspect, places the two masks on the
 * unused strips and tells the document the sheet's size. Each paint composes the sheet afresh in
 * device pixels over the background layer, which is rebuilt only when it is stale or its device
 * size changes.
 */
#include "ui/preview_widget.h"

#include "core/numeric.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace yk::ui {

namespace {

// Both the masks' caption and their accessible name.
const QString kMaskText = QStringLiteral("ここには印刷できません。");

QLabel *makeMask(QWidget *parent)
{
    auto *mask = new QLabel(kMaskText, parent);
    mask->setObjectName(QStringLiteral("lblMask"));
    mask->setAlignment(Qt::AlignCenter);
    mask->setWordWrap(true);
    mask->setAutoFillBackground(true);
    // The Button role matches the colour paintEvent fills around the sheet, so the mask blends in;
    // the text is in the placeholder colour.
    mask->setBackgroundRole(QPalette::Button);
    mask->setForegroundRole(QPalette::PlaceholderText);
    mask->setAccessibleName(kMaskText);
    mask->hide();
    return mask;
}

} // namespace

PreviewWidget::PreviewWidget(sheet::SheetDocument &document, QWidget *parent)
    : QWidget(parent)
    , document_(document)
    , maskA_(makeMask(this))
    , maskB_(makeMask(this))
    , photoLayer_(&document.messages())
{
    setObjectName(QStringLiteral("picPreview"));
    setAccessibleName(QStringLiteral("プレビュー"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&document_, &sheet::SheetDocument::changed, this, &PreviewWidget::documentChanged);
}

QSize PreviewWidget::devicePixels(QSize logical) const
{
    // Rounded to the nearest device pixel: 300x200 at ratio 1.25 gives 375x250.
    const qreal ratio = devicePixelRatioF();
    return QSize(
        int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio)));
}

void PreviewWidget::documentChanged(sheet::SheetDocument::Changes what)
{
    // A Page change lays the sheet out again, which repaints by itself.
    if (what & sheet::SheetDocument::Page)
        placeSheet();
    if (what & sheet::SheetDocument::Background)
        backgroundStale_ = true;
    if (what & (sheet::SheetDocument::Repaint | sheet::SheetDocument::Background))
        update();
}

// The paper keeps its aspect inside the widget; the strips beside it (or
// above and below it) are masked.
void PreviewWidget::placeSheet()
{
    const sheet::PrinterPage &page = document_.page();
    const int pw = page.geometry.pageWidthDots;
    const int ph = page.geometry.pageHeightDots;
    QRect sheet = rect();
    // A page with no size, or an empty widget, leaves the sheet as the whole widget.
    if (pw > 0 && ph > 0 && width() > 0 && height() > 0) {
        // The aspects are compared as 64-bit cross products. For a 4000x6000-dot page in a 600x500
        // widget, 2,000,000 <= 3,600,000, so the paper is 333 wide at (133,0) and the masks stand
        // left and right.
        if (qint64(pw) * height() <= qint64(ph) * width()) {
            // At least one pixel, so the sheet rectangle is never empty once it is computed.
            const int w = std::max(1, core::roundInt(double(pw) * height() / ph));
            sheet = QRect((width() - w) / 2, 0, w, height());
        } else {
            const int h = std::max(1, core::roundInt(double(ph) * width() / pw));
            sheet = QRect(0, (height() - h) / 2, width(), h);
        }
    }
    // Only a changed rectangle makes the background stale.
    if (sheet != sheet_) {
        sheet_ = sheet;
        backgroundStale_ = true;
    }
    if (sheet_.width() < width()) {
        maskA_->setGeometry(0, 0, sheet_.left(), height());
        // QRect's right() is inclusive, hence the +1 and -1 around it.
        maskB_->setGeometry(sheet_.right() + 1, 0, width() - sheet_.right() - 1, height());
    } else {
        maskA_->setGeometry(0, 0, width(), sheet_.top());
        maskB_->setGeometry(0, sheet_.bottom() + 1, width(), height() - sheet_.bottom() - 1);
    }
    // Strips 8 pixels wide or less are hidden rather than shown as slivers.
    maskA_->setVisible(maskA_->width() > 8 && maskA_->height() > 8);
    maskB_->setVisible(maskB_->width() > 8 && maskB_->height() > 8);
    // The document gets the sheet's size in widget pixels, not device pixels.
    document_.setViewSize(sheet_.size());
    update();
}

void PreviewWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSheet();
}

void PreviewWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another palette: the layer is built again. (Another screen density
    // gives the layer another size in device pixels, which rebuilds it.)
    if (event->type() == QEvent::PaletteChange) {
        backgroundStale_ = true;
        update();
    }
}

void PreviewWidget::ensureBackground()
{
    const QSize size = devicePixels(sheet_.size());
    // A size change in device pixels, from a resize or another screen density, rebuilds the layer
    // as a stale flag does.
    if (!backgroundStale_ && background_.image().size() == size)
        return;
    background_.build(size.width(), size.height(), document_.backgroundSettings());
    backgroundStale_ = false;
    // Counted for the tests of when the layer is built.
    ++backgroundBuilds_;
}

QImage PreviewWidget::grabSheet() const
{
    // Composed the way paintEvent does, on white, but without rebuilding the background first.
    const QSize size = devicePixels(sheet_.size());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document_.drawPreview(
        painter, size, background_, const_cast<render::PhotoLayer &>(photoLayer_));
    return image;
}

void PreviewWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Around the sheet: the window's own colour (the masks lie over it).
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // With no page or no room, only the plain fill is shown.
    if (sheet_.isEmpty() || !document_.hasPage())
        return;
    ensureBackground();
    // The sheet is composed at the screen's own pixel density, so type and
    // lines are sharp on a HiDPI screen, then shown at its place.
    const QSize size = devicePixels(sheet_.size());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter sheetPainter(&image);
        // The sheet painter is closed in its own scope before the image is drawn.
        document_.drawPreview(sheetPainter, size, background_, photoLayer_);
    }
    // The ratio makes the device-pixel image cover exactly sheet_.
    image.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(sheet_.topLeft(), image);
}

} // namespace yk::ui
