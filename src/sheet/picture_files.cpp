/*
 * Resolves each stored picture path of a design to a file in the data folder of its kind, and
 * reports shown pictures that are missing, unreadable or too large. One table ties each layer to
 * its sheet part, caption, design field and folder getter. drawnDesign, pictureProblems and
 * unreadablePictureMessages all walk that table, so their output follows its order. Only the file
 * name of the stored path is used, and a name differing only in case is found through a folder
 * listing.
 */
#include "sheet/picture_files.h"

#include "pictures/image_error.h"
#include "pictures/image_limits.h"
#include "platform/file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace yk::sheet {

namespace {

// A row of the layer table. The member pointers select the design's path field and the AppPaths
// folder getter, so one loop serves all five kinds.
struct Layer {
    render::SheetPart part;
    QString caption;
    QString design::SheetDesign::*file;
    QString (core::AppPaths::*folder)() const;
};

const std::vector<Layer> &layers()
{
    using design::SheetDesign;
    using render::SheetPart;
    static const std::vector<Layer> table {
        {SheetPart::Mizuhiki, QStringLiteral("水引"), &SheetDesign::musubiFile,
            &core::AppPaths::musubi},
        {SheetPart::BackgroundPicture, QStringLiteral("背景"), &SheetDesign::bkgdFile,
            &core::AppPaths::backgrounds},
        {SheetPart::Template, QStringLiteral("テンプレート"), &SheetDesign::templateFile,
            &core::AppPaths::templates},
        {SheetPart::Frame, QStringLiteral("フレーム"), &SheetDesign::frameFile,
            &core::AppPaths::frames},
        {SheetPart::Logo, QStringLiteral("ロゴ"), &SheetDesign::logoFile, &core::AppPaths::logos},
    };
    return table;
}

// Whether the design shows the layer at all.
bool shown(const design::SheetDesign &d, render::SheetPart part, bool screenParts)
{
    // Mizuhiki and logo fall to the default and count as shown whenever their path is set.
    switch (part) {
    case render::SheetPart::BackgroundPicture:
        return screenParts;
    case render::SheetPart::Template:
        // A template only cuts the photograph.
        return d.templateOn() && d.photoOn() && !d.photoFile.isEmpty();
    case render::SheetPart::Frame:
        return d.frameOn();
    default:
        return true;
    }
}

// Whether the raster picture's header gives a size the program agrees to
// hold; read from the header alone, before anything is allocated.
bool sizeAllowed(const QString &path)
{
    QFile file;
    if (!platform::openDataFile(file, path, platform::kMaxPictureFileBytes).readable())
        return true; // told as unreadable
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // A header that gives no usable size passes; only a size known to exceed the limit fails.
    const QSize size = reader.size();
    return !size.isValid() || pictures::sizeWithinLimit(size.width(), size.height());
}

QString tooLargeMessage()
{
    return pictures::ImageError::of(pictures::ImageErrorCode::TooLarge).description();
}

bool hasWildcard(const QString &name)
{
    // These characters are QDir name-filter syntax, so a name holding them must not be used as a
    // listing filter.
    return name.contains(u'*') || name.contains(u'?') || name.contains(u'[');
}

} // namespace

QString storedPictureName(const QString &stored)
{
    const qsizetype cut = std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\'));
    const QString name = stored.mid(cut + 1);
    if (name == u"." || name == u"..")
        return QString();
    return name;
}

QString pictureFileIn(const QString &folder, const QString &stored)
{
    const QString name = storedPictureName(stored);
    if (name.isEmpty())
        return QString();
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    // The exact path wins when it exists. A wildcard name skips the listing, which would otherwise
    // match other files.
    if (QFileInfo::exists(exact) || hasWildcard(name))
        return exact;
    // Name filters compare without case.
    const QStringList found = dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System);
    // Only a single match is taken. None, or several names differing only in case, fall back to
    // the exact path, which does not exist, so the check reports it absent.
    return found.size() == 1 ? dir.filePath(found.first()) : exact;
}

design::SheetDesign drawnDesign(const design::SheetDesign &design, const core::AppPaths &paths)
{
    // Works on a copy, so the stored paths stay as chosen. An empty path stays empty, meaning no
    // picture for that layer.
    design::SheetDesign drawn = design;
    for (const Layer &layer : layers()) {
        QString &file = drawn.*layer.file;
        if (!file.isEmpty())
            file = pictureFileIn((paths.*layer.folder)(), file);
    }
    return drawn;
}

std::vector<PictureProblem> pictureProblems(
    const design::SheetDesign &design, const core::AppPaths &paths, bool screenParts)
{
    std::vector<PictureProblem> problems;
    for (const Layer &layer : layers()) {
        const QString &stored = design.*layer.file;
        if (stored.isEmpty() || !shown(design, layer.part, screenParts))
            continue;
        const QString name = storedPictureName(stored);
        const QString path = pictureFileIn((paths.*layer.folder)(), stored);
        // The background picture is held to the raster file limit; every other layer is held to
        // the vector file limit.
        const platform::FileCheck check = platform::checkDataFile(path,
            layer.part == render::SheetPart::BackgroundPicture ? platform::kMaxPictureFileBytes
                                                               : platform::kMaxVectorFileBytes);
        const QString shownName = name.isEmpty() ? stored : name;
        // A readable file is a problem only when it is the background picture and its header size
        // is over the limit.
        if (check.readable()) {
            if (layer.part == render::SheetPart::BackgroundPicture && !sizeAllowed(path))
                problems.push_back({layer.part,
                    QStringLiteral("%1の画像「%2」を読めません。%3")
                        .arg(layer.caption, shownName, tooLargeMessage())});
            continue;
        }
        // An absent file, or a path naming no file, reads as not found. Any other failure adds the
        // check's own reason.
        problems.push_back({layer.part,
            check.state == platform::FileState::Absent || name.isEmpty()
                ? QStringLiteral("%1の画像「%2」が見つかりません。").arg(layer.caption, shownName)
                : QStringLiteral("%1の画像「%2」を読めません。%3")
                      .arg(layer.caption, shownName, check.reason)});
    }
    return problems;
}

QString missingPhotoMessage(const QString &name)
{
    return QStringLiteral("写真の画像「%1」が見つかりません。").arg(name);
}

QStringList unreadablePictureMessages(
    const design::SheetDesign &design, render::SheetParts parts, render::SheetParts told)
{
    const QString damaged = QStringLiteral("%1の画像「%2」は画像ではないか、壊れています。");
    QStringList messages;
    // Parts already told are removed first, so no picture is reported twice. The photo is named by
    // its stored value as it is.
    parts &= ~told;
    if (parts & render::SheetPart::Photo)
        messages << damaged.arg(QStringLiteral("写真"), design.photoFile);
    for (const Layer &layer : layers())
        if (parts & layer.part)
            messages << damaged.arg(layer.caption, storedPictureName(design.*layer.file));
    return messages;
}

} // namespace yk::sheet
