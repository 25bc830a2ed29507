/*
 * Gives each picture kind its folder name and folder. It also separates the raster background kind
 * from the vector kinds, and matches file names against the kind's suffix filters, ignoring case.
 */
#include "pictures/picture_kind.h"

namespace yk::pictures {

QString pictureFolderName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Mizuhiki:
        return QStringLiteral("Musubi");
    case PictureKind::Template:
        return QStringLiteral("Template");
    case PictureKind::Background:
        return QStringLiteral("Bkgd");
    case PictureKind::Logo:
        return QStringLiteral("Logo");
    case PictureKind::Frame:
        return QStringLiteral("Frame");
    }
    // Only reached when `kind` holds a value outside the five enumerators; it then gets an empty
    // name.
    return {};
}

QString pictureFolder(const core::AppPaths &paths, PictureKind kind)
{
    return paths.sub(pictureFolderName(kind));
}

bool isVectorKind(PictureKind kind)
{
    return kind != PictureKind::Background;
}

const QStringList &pictureNameFilters(PictureKind kind)
{
    static const QStringList vector {QStringLiteral("*.emf"), QStringLiteral("*.svg")};
    static const QStringList raster {
        QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")};
    return isVectorKind(kind) ? vector : raster;
}

bool matchesPictureKind(PictureKind kind, const QString &fileName)
{
    // `mid(1)` drops the filter's '*'. The length test needs at least one character before the
    // suffix, so ".emf" alone (4 > 4 false) does not match.
    for (const QString &filter : pictureNameFilters(kind))
        if (fileName.size() > filter.size() - 1
            && fileName.endsWith(filter.mid(1), Qt::CaseInsensitive))
            return true;
    return false;
}

QString pictureCaption(const QString &fileName)
{
    // Only the last dot counts, so "a.b.jpg" gives "a.b". A leading dot (dot 0) keeps ".png"
    // whole.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace yk::pictures
