#pragma once
// The five kinds of library picture, each kept in its own folder of the
// DataFolder. The kind's number is the one the picture dialogs and the
// per-user store use (the import dialog's last folder is "FLST" + number).

#include "core/app_paths.h"

#include <QString>
#include <QStringList>

#include <array>

namespace yk::pictures {

enum class PictureKind { Mizuhiki = 0, Template = 1, Background = 2, Logo = 3, Frame = 4 };

constexpr int kPictureKinds = 5;

constexpr std::array<PictureKind, kPictureKinds> allPictureKinds()
{
    return {PictureKind::Mizuhiki, PictureKind::Template, PictureKind::Background,
        PictureKind::Logo, PictureKind::Frame};
}

// "Musubi", "Template", "Bkgd", "Logo", "Frame".
QString pictureFolderName(PictureKind kind);
// The kind's folder in the DataFolder.
QString pictureFolder(const core::AppPaths &paths, PictureKind kind);

// Vector artwork (mizuhiki, template, logo, frame) is drawn from EMF or SVG
// files, the background from a JPEG or PNG picture. The name filters for a
// folder listing, matched without regard to case (pictures copied from
// another system often come as "KNOT.EMF").
const QStringList &pictureNameFilters(PictureKind kind);
bool matchesPictureKind(PictureKind kind, const QString &fileName);

// True for the kinds drawn as vector artwork.
bool isVectorKind(PictureKind kind);

// The name a picture is shown under: its file name without the extension.
QString pictureCaption(const QString &fileName);

} // namespace yk::pictures
