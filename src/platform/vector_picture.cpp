/*
 * Plays recorded steps on a painter and restores its state on the way out. Image steps and clip
 * steps reset the transform from the saved base, so each image's mapping and each clip path are
 * taken in picture coordinates.
 */
#include "platform/vector_picture.h"

namespace yk::platform {

void VectorPicture::play(QPainter &painter, const QTransform &deviceToTarget) const
{
    painter.save();
    painter.setTransform(deviceToTarget, true);
    const QTransform base = painter.transform();
    // One save level belongs to the picture's clip: restoring it brings back
    // the caller's clip, which the picture's own clip then narrows.
    painter.save();
    for (const Step &step : steps_) {
        if (const auto *path = std::get_if<PathStep>(&step)) {
            painter.setPen(path->pen);
            painter.setBrush(path->brush);
            painter.drawPath(path->path);
        } else if (const auto *image = std::get_if<ImageStep>(&step)) {
            painter.save();
            // toDevice is applied against base, not against the current transform, so images never
            // compound each other's mappings.
            painter.setTransform(image->toDevice * base);
            painter.setCompositionMode(image->mode);
            painter.setOpacity(painter.opacity() * image->opacity);
            painter.drawImage(
                QRectF(0, 0, image->image.width(), image->image.height()), image->image);
            painter.restore();
        } else if (const auto *clip = std::get_if<ClipStep>(&step)) {
            // Dropping the picture's save level discards the previous ClipStep's clip, along with
            // the last pen and brush, before the new clip is applied.
            painter.restore();
            painter.save();
            painter.setTransform(base);
            if (clip->clip)
                painter.setClipPath(*clip->clip, Qt::IntersectClip);
        }
    }
    painter.restore();
    painter.restore();
}

} // namespace yk::platform
