#pragma once
// Pages, designs and pictures shared by the layout tests: a printer page of
// 720 dpi the size of the paper, designs in one face, and pictures of the
// sheet with room around it so that ink leaving the sheet can be seen.

#include "catalog/paper_def.h"
#include "core/app_settings.h"
#include "core/numeric.h"
#include "design/sheet_design.h"
#include "render/page_geometry.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>

namespace yk::test {

inline const QString kMincho = QStringLiteral("@ＭＳ Ｐ明朝");
constexpr int kDpi = 720;

// A user-defined page of exactly the paper's size.
inline render::PageGeometry pageFor(int widthMm, int heightMm, int dpi = kDpi)
{
    return {dpi, dpi, core::roundInt(widthMm * dpi / 25.4), core::roundInt(heightMm * dpi / 25.4),
        0, 0};
}
inline render::PageGeometry pageFor(const catalog::PaperDef &paper, int dpi = kDpi)
{
    return pageFor(paper.width, paper.height, dpi);
}

inline catalog::PaperDef paperOf(int widthMm, int heightMm)
{
    catalog::PaperDef p;
    p.name = QStringLiteral("試験紙");
    p.guideType = 1;
    p.width = static_cast<int16_t>(widthMm);
    p.height = static_cast<int16_t>(heightMm);
    return p;
}

inline design::SheetDesign designOn(const catalog::PaperDef &paper, const QString &face = kMincho)
{
    design::SheetDesign d;
    d.currentPaper = paper;
    for (design::TextStyle &style : d.styles)
        style.fontName = face;
    return d;
}

inline QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle holding every pixel that is not white.
inline QRect inkBounds(const QImage &image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first >= 0)
            r |= QRect(first, y, last - first + 1, 1);
    }
    return r;
}

// A surface showing the page `height` pixels high (scale pageHeightDots /
// height), drawn into a white picture with `margin` pixels around the sheet.
class SheetPicture {
public:
    SheetPicture(const render::PageGeometry &page, int height, int margin = 0, bool printer = false)
        : margin_(margin)
        , width_(core::roundInt(double(page.pageWidthDots) * height / page.pageHeightDots))
        , height_(height)
        , image_(whiteImage(width_ + 2 * margin, height + 2 * margin))
        , painter_(std::make_unique<QPainter>(&image_))
        , surface_(painter_.get(), width_, height_, page, printer)
    {
        painter_->translate(margin, margin);
    }

    render::Surface &surface() { return surface_; }
    // The picture as drawn so far.
    const QImage &image()
    {
        painter_->end();
        painter_->begin(&image_);
        painter_->translate(margin_, margin_);
        return image_;
    }
    // The sheet within the picture.
    QRect sheet() const { return QRect(margin_, margin_, width_, height_); }
    // The ink in sheet coordinates (null when nothing was drawn).
    QRect ink() { return inkBounds(image()).translated(-margin_, -margin_); }

private:
    int margin_;
    int width_;
    int height_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    render::Surface surface_;
};

} // namespace yk::test
