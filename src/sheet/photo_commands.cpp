#include "sheet/photo_commands.h"

#include "core/numeric.h"
#include "design/photo_file_name.h"
#include "pictures/image_holder.h"
#include "sheet/sheet_document.h"

#include <QDir>

namespace yk::sheet {

namespace {

// Writes the picture as a new file of NPICT and makes it the design's
// photograph; a placed photograph is sized again for it.
void store(SheetDocument &doc, const pictures::ImageHolder &picture)
{
    const QString folder = doc.data().paths.npict();
    QDir().mkpath(folder);
    const QString name
        = design::newPhotoFileName(folder, QStringLiteral("jpg"), QDateTime::currentDateTime());
    picture.savePhoto(QDir(folder).filePath(name));
    doc.takePhoto(name, picture);
    doc.calcPhotoSize();
}

// The photo's start place, from the sheet's centre (right and down
// positive): a quarter of the shorter side to the right, an eighth of the
// height down.
void placeAtStart(SheetDocument &doc)
{
    const catalog::PaperDef &paper = doc.design().currentPaper;
    const print::PrintGeometry &g = doc.page().geometry;
    const int w = core::roundInt(paper.width * g.dotsPerInchX / core::kMmPerInch);
    const int h = core::roundInt(paper.height * g.dotsPerInchY / core::kMmPerInch);
    design::SheetDesign &d = doc.editDesign();
    d.photoX = std::min(w / 4, h / 4);
    d.photoY = h / 8;
}

} // namespace

void takePhotoFromFile(SheetDocument &document, const QString &path)
{
    pictures::ImageHolder picture;
    picture.load(path);
    store(document, picture);
}

void takePhotoImage(SheetDocument &document, const QImage &image)
{
    pictures::ImageHolder picture;
    picture.setImage(image);
    if (picture.isEmpty())
        throw pictures::ImageError::of(pictures::ImageErrorCode::NoImage);
    store(document, picture);
}

void placePhoto(SheetDocument &document)
{
    if (document.photo().isEmpty())
        return;
    design::SheetDesign &d = document.editDesign();
    placeAtStart(document);
    d.templateX = 0;
    d.templateY = 0;
    d.pictureFlags |= design::kPhotoOn;
    document.calcPhotoSize();
    document.fieldsChanged();
}

void removePhoto(SheetDocument &document)
{
    document.editDesign().removePhoto();
    document.updatePhotoRects();
    document.repaint();
    document.fieldsChanged();
}

void turnPhoto(SheetDocument &document, int quarterTurns)
{
    if (document.photo().isEmpty())
        return;
    pictures::ImageHolder picture = document.photo();
    picture.rotate(quarterTurns * 9000);
    store(document, picture);
}

} // namespace yk::sheet
