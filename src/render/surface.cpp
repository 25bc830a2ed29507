#include "render/surface.h"

namespace yk::render {

Surface::Surface(QPainter *painter, int width, int height, const PageGeometry &page,
                 bool isPrinter)
    : painter_(painter), width_(width), height_(height), page_(page), isPrinter_(isPrinter)
{
}

float Surface::scale() const
{
    if (height_ <= 0)
        return 0.0f;
    return static_cast<float>(page_.pageHeightDots) / static_cast<float>(height_);
}

bool Surface::canDraw() const
{
    return painter_ != nullptr && page_.pageHeightDots > 0 && page_.dotsPerInchY > 0 &&
           height_ > 0 && !designLoading_;
}

void setInk(Surface &surface, const QList<QColor> &palette, int colorIndex)
{
    if (colorIndex >= 0 && colorIndex < palette.size())
        surface.setInk(palette.at(colorIndex));
    else
        resetInk(surface);
}

void resetInk(Surface &surface) { surface.setInk(QColor(0, 0, 0)); }

} // namespace yk::render
