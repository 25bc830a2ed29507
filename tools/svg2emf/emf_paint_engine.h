#pragma once
// A paint device that writes what is painted on it as EMF records, so a
// picture drawn with QPainter (an SVG played by Qt SVG, for one) becomes a
// metafile. Fills and outlines become GDI paths with solid brushes and
// geometric pens; gradients, transparency and bitmaps are not carried over.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSizeF>
#include <QString>

#include <memory>

namespace yk::tools {

class EmfPaintEngine;

class EmfPaintDevice : public QPaintDevice {
public:
    // A picture of the given size in millimetres, written to path when the
    // painter ends. The painter's unit is the device pixel: pixelsPerMm of
    // them to the millimetre.
    EmfPaintDevice(const QString &path, QSizeF sizeMm, int pixelsPerMm);
    ~EmfPaintDevice() override;

    QPaintEngine *paintEngine() const override;
    // What the engine could not carry over (empty when everything was).
    QString warnings() const;
    bool ok() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<EmfPaintEngine> engine_;
    QSizeF sizeMm_;
    int pixelsPerMm_;
};

} // namespace yk::tools
