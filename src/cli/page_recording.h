#pragma once
// The printer page drawn once and played back many times: a page-sized PNG
// is painted in bands, and composing the sheet for every band would repeat
// its costly raster work (the photo brightened, masked and cut at printer
// resolution). The recording keeps every painter call with its state; the
// pictures and paths it holds are shared, not copied.

#include <QPaintDevice>
#include <QSize>
#include <QTransform>

#include <memory>

class QPainter;
class QPaintEngine;

namespace yk::cli {

class PageRecording : public QPaintDevice {
public:
    // A page of size dots at dpiX x dpiY, as the drawing sees it.
    PageRecording(QSize size, int dpiX, int dpiY);
    ~PageRecording() override;

    QPaintEngine *paintEngine() const override;

    // Plays every recorded call on the painter, with `base` (the painter's
    // mapping of the page's dots to its device) under every recorded
    // transform.
    void play(QPainter &painter, const QTransform &base) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    int dpiX_;
    int dpiY_;
    std::unique_ptr<Engine> engine_;
};

} // namespace yk::cli
