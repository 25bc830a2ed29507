#pragma once
// The faces of the font engine as a PDF writer embeds them. Qt's PDF engine
// keeps text as text (a font subset with a map back to the characters, so
// the document can be searched and copied from) only for a font it knows
// by its file; this finds the font of Qt's own database that is exactly the
// engine's face, so both draw the same outlines.

#include "platform/font_face.h"

#include <QRawFont>

namespace yk::platform {

// Qt's font of exactly this face, at pixelSize pixels to the em. Invalid when
// there is none: no application object, the face may not be embedded or has
// no TrueType outlines, or Qt's database offers only another version of it
// (the caller then draws outlines). Each thread keeps its own fonts.
QRawFont documentFont(const FontFace &face, double pixelSize);

} // namespace yk::platform
