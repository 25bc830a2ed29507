#pragma once
// Cutting the photograph by a template or a frame. A template is a shape
// drawn as artwork; the photo shows inside the closed region around the
// template's centre and the artwork is drawn over it. A frame shows the photo
// inside its outer edge; its artwork is drawn later, as a layer of its own.
//
// The masks are built the way a flood fill sees the artwork: the picture is
// played in black-free form onto white, and the white region reached from
// the seed is the shape. So any closed outline makes a shape, whatever its
// colours or fills.

#include "pictures/image_holder.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace yk::platform {
class Metafile;
}

namespace yk::render {

// The template mask of size T: black inside the shape that contains the
// centre (width div 2, height div 2), white elsewhere. All white when the
// centre lies on the artwork itself. Throws pictures::ImageError (TooLarge)
// when the image cannot be made.
pictures::ImageHolder templateMask(const platform::Metafile &art, QSize size);

// The frame mask of size F, one pixel larger than the frame on every side:
// white outside the frame's outer edge (the region reached from the corner),
// black for the frame and everything inside it. Throws as templateMask.
pictures::ImageHolder frameMask(const platform::Metafile &art, QSize size);

// The artwork played over a transparent image of the given size, as the
// surface would receive it. Throws pictures::ImageError (TooLarge).
QImage artLayer(const platform::Metafile &art, QSize size);

// The photo cut by a template, as one image of the template's size to be
// drawn over the surface: inside the shape the photo (white where the photo
// does not reach) combined bit by bit (AND) with the artwork laid on white;
// outside it the artwork alone, transparent where it does not draw. This is
// exactly what the surface shows after the mask, the photo and the artwork
// are combined on it with NOT-source-OR, OR and AND, without needing those
// operations from the device. `photoAt` is where the working photo's top
// left corner lies in the template's image. `art` is used up.
QImage cutByTemplate(const QImage &mask, const QImage &photo, QPoint photoAt, QImage art);

// The photo cut by a frame, as one image of the mask's size: the photo (white
// where the photo does not reach) where the mask is black, transparent
// elsewhere. Throws pictures::ImageError (TooLarge).
QImage cutByFrame(const QImage &mask, const QImage &photo, QPoint photoAt);

} // namespace yk::render
