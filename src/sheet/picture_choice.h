#pragma once
// The library pictures of the sheet, chosen from the main window's picture
// panels: the mizuhiki, the background, the logo, and the template or the
// frame of a placed photograph. Each runs its chain and ends with one
// repaint.

#include "pictures/picture_kind.h"

#include <QString>

namespace yk::sheet {

class SheetDocument;

// The picture `fileName` of the kind's folder goes onto the sheet. The
// mizuhiki and the background build the background layer again; the logo
// starts at its start position. A template or a frame needs a placed photo:
// without one nothing changes and the answer is false. A template and a
// frame take each other's place.
bool choosePicture(SheetDocument &doc, pictures::PictureKind kind, const QString &fileName);

// "キャンセル" of a picture panel: the kind's picture comes off the sheet.
void removePicture(SheetDocument &doc, pictures::PictureKind kind);

// The logo's start position, from the sheet's centre in printer dots: a
// quarter of the shorter side to the right, an eighth of the height up.
void placeLogoAtStart(SheetDocument &doc);

} // namespace yk::sheet
