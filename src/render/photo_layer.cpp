#include "render/photo_layer.h"

#include "core/messages.h"
#include "core/numeric.h"
#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "pictures/image_limits.h"
#include "platform/metafile.h"
#include "render/photo_mask.h"
#include "render/picture_geometry.h"
#include "render/surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <new>

namespace yk::render {

int photoBrightnessAmount(int brightnessStep, int brightnessOffset)
{
    const long long thousandths = (static_cast<long long>(brightnessStep) + brightnessOffset) * 20;
    return core::roundInt(double(thousandths) * 255 / 1000);
}

QRect templateRect(
    const Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes)
{
    const long long cx
        = design.photoX + static_cast<long long>(design.templateX) * sizes.photoWidth / 2000;
    const long long cy
        = design.photoY + static_cast<long long>(design.templateY) * sizes.photoHeight / 2000;
    // A position read from a damaged file is held where the arithmetic of
    // the rectangle cannot overflow.
    const auto held = [](long long v) {
        constexpr long long limit = 1LL << 28;
        return static_cast<int>(v < -limit ? -limit : (v > limit ? limit : v));
    };
    return pictureRect(surface, held(cx), held(cy), sizes.templateWidth, sizes.templateHeight);
}

// The working images of the last screen paint. A template dragged inside the
// photo changes only the cut; a size step changes the scaled photo and the
// cut; another template or a resize of the surface the mask.
struct PhotoLayer::Cache {
    qint64 photoKey = 0;
    QSize photoSize;
    int amount = 0;
    QImage working;

    std::shared_ptr<const platform::Metafile> maskArt;
    bool maskIsTemplate = false;
    QSize maskSize;
    QImage mask;
    QImage art;

    qint64 cutWorkingKey = 0;
    qint64 cutMaskKey = 0;
    QPoint cutPhotoAt;
    QImage cut;
};

PhotoLayer::PhotoLayer(core::Messages *messages)
    : messages_(messages)
    , cache_(std::make_unique<Cache>())
{
}

PhotoLayer::~PhotoLayer() = default;

void PhotoLayer::releaseWorkingImages()
{
    *cache_ = Cache();
}

QImage PhotoLayer::workingPhoto(
    const pictures::ImageHolder &photo, QSize size, int amount, bool keep)
{
    Cache &c = *cache_;
    const qint64 key = photo.image().cacheKey();
    if (keep && !c.working.isNull() && c.photoKey == key && c.photoSize == size
        && c.amount == amount)
        return c.working;
    // Scaled first and brightened after: the same picture as the other way
    // round but for rounding, at a fraction of the work on a large photo.
    pictures::ImageHolder work = photo;
    work.resize(size.width(), size.height());
    work.adjustBrightness(amount);
    if (keep) {
        c.photoKey = key;
        c.photoSize = size;
        c.amount = amount;
        c.working = work.image();
    }
    return work.image();
}

QImage PhotoLayer::cutImage(const std::shared_ptr<const platform::Metafile> &art, bool isTemplate,
    QSize cutSize, const QImage &working, QPoint photoAt, bool keep)
{
    Cache &c = *cache_;
    const bool maskKept = keep && !c.mask.isNull() && c.maskArt == art
        && c.maskIsTemplate == isTemplate && c.maskSize == cutSize;
    QImage mask = maskKept ? c.mask : QImage();
    QImage artImage = maskKept ? c.art : QImage();
    if (!maskKept) {
        mask = (isTemplate ? templateMask(*art, cutSize) : frameMask(*art, cutSize)).image();
        if (isTemplate)
            artImage = artLayer(*art, cutSize);
        if (keep) {
            c.maskArt = art;
            c.mask = mask;
            c.art = artImage;
            c.maskIsTemplate = isTemplate;
            c.maskSize = cutSize;
        }
    }
    if (keep && maskKept && !c.cut.isNull() && c.cutWorkingKey == working.cacheKey()
        && c.cutMaskKey == mask.cacheKey() && c.cutPhotoAt == photoAt)
        return c.cut;
    QImage cut = isTemplate ? cutByTemplate(mask, working, photoAt, artImage)
                            : cutByFrame(mask, working, photoAt);
    if (keep) {
        c.cutWorkingKey = working.cacheKey();
        c.cutMaskKey = mask.cacheKey();
        c.cutPhotoAt = photoAt;
        c.cut = cut;
    }
    return cut;
}

void PhotoLayer::reportTooLarge(const QString &what)
{
    // A screen repaints after every edit; one box per cause is enough.
    if (!what.isEmpty() && what == lastReported_)
        return;
    lastReported_ = what;
    if (messages_)
        messages_->show(QStringLiteral("イメージが大きすぎて処理できません"),
            core::applicationTitle(), core::MessageIcon::None, core::MessageButtons::Ok);
}

namespace {

// The scale at which an area is worked: 1 within the budget, below 1 so that
// it fits the budget beyond it.
double workingScale(QSize size, qint64 budget)
{
    const qint64 area = qint64(size.width()) * size.height();
    return area > budget ? std::sqrt(double(budget) / double(area)) : 1.0;
}

QSize scaledSize(QSize size, double f)
{
    if (f >= 1.0)
        return size;
    return QSize(std::max(1, int(std::ceil(size.width() * f))),
        std::max(1, int(std::ceil(size.height() * f))));
}

} // namespace

PhotoLayer::Part PhotoLayer::photoPart(const pictures::ImageHolder &photo, const QRect &photoRect,
    const QRect &region, double f, int amount, bool keep)
{
    if (f >= 1.0 && qint64(photoRect.width()) * photoRect.height() <= workingPixels_)
        return {workingPhoto(photo, photoRect.size(), amount, keep),
            photoRect.topLeft() - region.topLeft()};
    // A photo far larger than what is worked on: only the part inside the
    // region is taken from the picture and scaled.
    const QRect visible = photoRect & region;
    if (visible.isEmpty())
        return {};
    const double sx = double(photo.width()) / photoRect.width();
    const double sy = double(photo.height()) / photoRect.height();
    const QRect source
        = QRectF((visible.left() - photoRect.left()) * sx, (visible.top() - photoRect.top()) * sy,
              visible.width() * sx, visible.height() * sy)
              .toAlignedRect()
        & photo.image().rect();
    if (source.isEmpty())
        return {};
    pictures::ImageHolder work;
    work.setImage(photo.image().copy(source));
    const QSize size = scaledSize(visible.size(), f);
    work.resize(size.width(), size.height());
    work.adjustBrightness(amount);
    return {work.image(),
        QPoint(core::roundInt((visible.left() - region.left()) * f),
            core::roundInt((visible.top() - region.top()) * f))};
}

LeftOut PhotoLayer::draw(Surface &surface, const design::SheetDesign &design,
    const PictureSizes &sizes, const pictures::ImageHolder &photo)
{
    if (!design.photoOn() || photo.isEmpty() || !surface.canDraw())
        return {};
    const QRect photoRect
        = pictureRect(surface, design.photoX, design.photoY, sizes.photoWidth, sizes.photoHeight);
    if (photoRect.width() < 1 || photoRect.height() < 1)
        return {};
    const bool keep = !surface.isPrinter() || keepOnPrinter_;
    QPainter &painter = *surface.painter();
    const int amount = photoBrightnessAmount(design.photoBright, brightnessOffset_);
    // Working images larger than the budget are made at a lower resolution
    // and drawn enlarged.
    const auto drawWorked = [&painter](const QRect &target, const QImage &image) {
        if (image.size() == target.size()) {
            painter.drawImage(target.topLeft(), image);
            return;
        }
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
    };

    // What failed, so that the same failure is not reported on every repaint.
    QString step;
    LeftOut leftOut;
    try {
        // The template is taken when both are on. An artwork that cannot be
        // read cuts nothing: the photo is shown whole.
        const bool withTemplate = design.templateOn();
        const auto art = withTemplate ? platform::Metafile::load(design.templateFile)
            : design.frameOn()        ? platform::Metafile::load(design.frameFile)
                                      : nullptr;
        if (!art) {
            if (withTemplate && !design.templateFile.isEmpty())
                leftOut.unreadable |= SheetPart::Template;
            else if (!withTemplate && design.frameOn() && !design.frameFile.isEmpty())
                leftOut.unreadable |= SheetPart::Frame;
            step = QStringLiteral("photo %1x%2").arg(photoRect.width()).arg(photoRect.height());
            // Beyond the budget only the part on the sheet is worked.
            const QRect region = qint64(photoRect.width()) * photoRect.height() <= workingPixels_
                ? photoRect
                : photoRect
                    & QRect(QPoint(surface.page().originXDots, surface.page().originYDots),
                        QSize(surface.width(), surface.height()));
            if (region.isEmpty())
                return leftOut;
            const Part part = photoPart(photo, photoRect, region,
                workingScale(region.size(), workingPixels_), amount, keep);
            drawWorked(region, part.image);
        } else {
            const QRect cutRect = withTemplate
                ? templateRect(surface, design, sizes)
                : frameRect(surface, pictureAspect(design.frameFile)).adjusted(-1, -1, 1, 1);
            const int smallest = withTemplate ? 1 : 3;
            if (cutRect.width() < smallest || cutRect.height() < smallest)
                return leftOut;
            step = QStringLiteral("%1 %2x%3")
                       .arg(withTemplate ? design.templateFile : design.frameFile)
                       .arg(cutRect.width())
                       .arg(cutRect.height());
            if (!pictures::sizeWithinLimit(cutRect.width(), cutRect.height()))
                throw pictures::ImageError::of(pictures::ImageErrorCode::TooLarge);

            // A cut larger than the budget (a frame on a large sheet at the
            // printer's resolution) is composed coarser; the frame's own
            // artwork, drawn afterwards at full resolution, covers the mask's
            // edge.
            const double f = workingScale(cutRect.size(), workingPixels_);
            const Part part = photoPart(photo, photoRect, cutRect, f, amount, keep);
            const QSize cutSize = scaledSize(cutRect.size(), f);
            // A template many times the sheet's size is worked out afresh
            // rather than held in memory between paints.
            constexpr qint64 keptPixels = 16'000'000;
            const bool keepCut = keep && qint64(cutSize.width()) * cutSize.height() <= keptPixels;
            drawWorked(cutRect, cutImage(art, withTemplate, cutSize, part.image, part.at, keepCut));
        }
        if (keep)
            lastReported_.clear();
    } catch (const pictures::ImageError &e) {
        if (e.code() == pictures::ImageErrorCode::TooLarge)
            reportTooLarge(keep ? step : QString());
        leftOut.failed |= SheetPart::Photo;
    } catch (const std::bad_alloc &) {
        reportTooLarge(keep ? step : QString());
        leftOut.failed |= SheetPart::Photo;
    }
    return leftOut;
}

} // namespace yk::render
