#pragma once
// A sheet with every layer at work, shared by the drawing tests and the
// benchmarks: B4 upright with an inscription, six names with their readings,
// title, company, address, side inscription and free texts, the factory
// mizuhiki, logo, template and frame, and a photograph.

#include "design/sheet_design.h"
#include "support/full_sheet_texts.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>

namespace yk::test {

inline QString factoryPicture(const char *path)
{
    return QStringLiteral(YK_SOURCE_DIR "/resources/factory/") + QString::fromUtf8(path);
}

inline design::SheetDesign busySheet(const QString &face = QStringLiteral("@ＭＳ Ｐ明朝"))
{
    design::SheetDesign d;
    d.currentPaper.name = QStringLiteral("B４判");
    d.currentPaper.width = 257;
    d.currentPaper.height = 364;
    for (design::TextStyle &s : d.styles)
        s.fontName = face;
    fillFullSheetTexts(d);
    d.nameAutoSize = true;
    d.address = QStringLiteral("東京都千代田区丸の内一丁目一番一号");
    d.free2Str = {QStringLiteral("ありがとう"), QStringLiteral("ございました")};

    d.musubiFile = factoryPicture("OrgMusubi/紅白蝶結び5本.emf");
    d.logoFile = factoryPicture("OrgLogo/サンプルロゴ.emf");
    d.logoY = -2500;
    d.pictureFlags = design::kPhotoOn;
    d.photoY = 1500;
    d.applyTemplate(factoryPicture("OrgTemplate/ハート.emf"));
    // Both on (the commands never do it): the photo takes the template and
    // the frame's artwork is drawn as well, so every picture layer works.
    d.frameFile = factoryPicture("OrgFrame/金二重枠.emf");
    d.pictureFlags |= design::kFrameOn;
    return d;
}

// A photograph with no two rows alike, so that a misplaced photo shows.
inline QImage busyPhotograph()
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1600, 1200);
    g.setColorAt(0, QColor(40, 90, 160));
    g.setColorAt(1, QColor(230, 190, 120));
    p.fillRect(image.rect(), g);
    return image;
}

} // namespace yk::test
