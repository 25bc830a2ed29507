#pragma once
// A vector picture as a list of drawing steps in the coordinates of the
// device it was made for. Reading a metafile once into this form lets every
// repaint play it with nothing left to decode.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <optional>
#include <variant>
#include <vector>

namespace yk::platform {

class VectorPicture {
public:
    // Fills the path with the brush, then outlines it with the pen; either
    // may be Qt::NoBrush / Qt::NoPen.
    struct PathStep {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };
    // Draws the image over the rectangle (0, 0, width, height) mapped by
    // toDevice, with the composition mode standing for the raster operation.
    struct ImageStep {
        QImage image;
        QTransform toDevice;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        qreal opacity = 1.0;
    };
    // Replaces the picture's clip; nullopt lifts it. Whatever clip the
    // caller had set stays in force underneath.
    struct ClipStep {
        std::optional<QPainterPath> clip;
    };
    using Step = std::variant<PathStep, ImageStep, ClipStep>;

    void add(Step step) { steps_.push_back(std::move(step)); }
    bool isEmpty() const { return steps_.empty(); }
    std::size_t size() const { return steps_.size(); }

    // Plays the steps on the painter, with deviceToTarget mapping picture
    // coordinates into the painter's current coordinates. The painter's
    // state is the same afterwards.
    void play(QPainter &painter, const QTransform &deviceToTarget) const;

private:
    std::vector<Step> steps_;
};

} // namespace yk::platform
