#include "render/photo_layer.h"

#include "core/messages.h"
#include "core/numeric.h"
#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "platform/metafile.h"
#include "render/photo_mask.h"
#include "render/picture_geometry.h"
#include "render/surface.h"

#include <QPainter>

#include <new>

namespace yk::render {

int photoBrightnessAmount(int brightnessStep, int brightnessOffset)
{
    const long long thousandths = (static_cast<long long>(brightnessStep) + brightnessOffset) * 20;
    return core::roundInt(double(thousandths) * 255 / 1000);
}

QRect templateRect(const Surface &surface, const design::SheetDesign &design,
                   const PictureSizes &sizes)
{
    const long long cx =
        design.photoX + static_cast<long long>(design.templateX) * sizes.photoWidth / 2000;
    const long long cy =
        design.photoY + static_cast<long long>(design.templateY) * sizes.photoHeight / 2000;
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
    : messages_(messages), cache_(std::make_unique<Cache>())
{
}

PhotoLayer::~PhotoLayer() = default;

void PhotoLayer::releaseWorkingImages() { *cache_ = Cache(); }

QImage PhotoLayer::workingPhoto(const pictures::ImageHolder &photo, QSize size, int amount,
                                bool keep)
{
    Cache &c = *cache_;
    const qint64 key = photo.image().cacheKey();
    if (keep && !c.working.isNull() && c.photoKey == key && c.photoSize == size &&
        c.amount == amount)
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

QImage PhotoLayer::cutImage(const std::shared_ptr<const platform::Metafile> &art,
                            bool isTemplate,
                            const QRect &cutRect, const QImage &working, QPoint photoAt,
                            bool keep)
{
    Cache &c = *cache_;
    const bool maskKept = keep && !c.mask.isNull() && c.maskArt == art &&
                          c.maskIsTemplate == isTemplate && c.maskSize == cutRect.size();
    QImage mask = maskKept ? c.mask : QImage();
    QImage artImage = maskKept ? c.art : QImage();
    if (!maskKept) {
        mask = (isTemplate ? templateMask(*art, cutRect.size())
                           : frameMask(*art, cutRect.size()))
                   .image();
        if (isTemplate)
            artImage = artLayer(*art, cutRect.size());
        if (keep) {
            c.maskArt = art;
            c.mask = mask;
            c.art = artImage;
            c.maskIsTemplate = isTemplate;
            c.maskSize = cutRect.size();
        }
    }
    if (keep && maskKept && !c.cut.isNull() && c.cutWorkingKey == working.cacheKey() &&
        c.cutMaskKey == mask.cacheKey() && c.cutPhotoAt == photoAt)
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
                        core::applicationTitle(), core::MessageIcon::None,
                        core::MessageButtons::Ok);
}

void PhotoLayer::draw(Surface &surface, const design::SheetDesign &design,
                      const PictureSizes &sizes, const pictures::ImageHolder &photo)
{
    if (!design.photoOn() || photo.isEmpty() || !surface.canDraw())
        return;
    const QRect photoRect =
        pictureRect(surface, design.photoX, design.photoY, sizes.photoWidth, sizes.photoHeight);
    if (photoRect.width() < 1 || photoRect.height() < 1)
        return;
    const bool keep = !surface.isPrinter();
    QPainter &painter = *surface.painter();
    const int amount = photoBrightnessAmount(design.photoBright, brightnessOffset_);

    // What failed, so that the same failure is not reported on every repaint.
    QString step;
    try {
        step = QStringLiteral("photo %1x%2").arg(photoRect.width()).arg(photoRect.height());
        const QImage working = workingPhoto(photo, photoRect.size(), amount, keep);

        // The template is taken when both are on. An artwork that cannot be
        // read cuts nothing: the photo is shown whole.
        const bool withTemplate = design.templateOn();
        const auto art = withTemplate ? platform::Metafile::load(design.templateFile)
                         : design.frameOn() ? platform::Metafile::load(design.frameFile)
                                            : nullptr;
        if (!art) {
            painter.drawImage(photoRect.topLeft(), working);
        } else {
            const QRect cutRect = withTemplate
                                      ? templateRect(surface, design, sizes)
                                      : frameRect(surface, pictureAspect(design.frameFile))
                                            .adjusted(-1, -1, 1, 1);
            const int smallest = withTemplate ? 1 : 3;
            if (cutRect.width() >= smallest && cutRect.height() >= smallest) {
                step = QStringLiteral("%1 %2x%3")
                           .arg(withTemplate ? design.templateFile : design.frameFile)
                           .arg(cutRect.width())
                           .arg(cutRect.height());
                // A template many times the sheet's size is worked out afresh
                // rather than held in memory between paints.
                constexpr qint64 keptPixels = 16'000'000;
                const bool keepCut =
                    keep && qint64(cutRect.width()) * cutRect.height() <= keptPixels;
                const QImage cut = cutImage(art, withTemplate, cutRect, working,
                                            photoRect.topLeft() - cutRect.topLeft(), keepCut);
                painter.drawImage(cutRect.topLeft(), cut);
            }
        }
        if (keep)
            lastReported_.clear();
    } catch (const pictures::ImageError &e) {
        if (e.code() == pictures::ImageErrorCode::TooLarge)
            reportTooLarge(keep ? step : QString());
    } catch (const std::bad_alloc &) {
        reportTooLarge(keep ? step : QString());
    }
}

} // namespace yk::render
