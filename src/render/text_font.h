#pragma once
// A font request: face, em size in device pixels, width and direction.
//
// Font names are stored as vertical-writing names, "@" followed by the
// typeface; the "@" only marks the name, the direction of a run is its
// escapement: kVertical runs downwards (the column's top-right corner is its
// anchor), kHorizontal runs to the right (top-left corner).

#include "platform/font_engine.h"

#include <QString>

namespace yk::render {

constexpr int kVertical = -900; // escapement in tenths of a degree
constexpr int kHorizontal = 0;

// Fonts are made through the calling thread's font engine,
// FontEngine::forThisThread(); a Font is used on the thread that made it.
struct Font {
    platform::FontEngine::Typeface typeface = 0;
    int height = 0; // em size h in device pixels
    int width = 0; // the character width asked for: 0 = natural (100 %)
    int widthPercent = 100;
    int escapement = kHorizontal;

    bool vertical() const { return escapement != kHorizontal; }
    // Every glyph and its advance are stretched by this along the writing
    // direction (the faces' natural average width is half the em, so the
    // width asked for is widthPercent of that).
    double stretch() const { return widthPercent / 100.0; }
};

// The typeface of a font name: the name without its leading "@".
QString typefaceName(const QString &fontName);

// The name a run in the given direction asks for: a vertical run the stored
// name itself, a horizontal one the name without its first character.
QString fontNameFor(const QString &storedFontName, int escapement);

// h = round(sizePt × dotsPerInchY / 72 / divisor); width 0 at 100 %, otherwise
// round(widthPercent × h / 2 / 100). divisor is 1 for the printer and the
// surface's scale s for a surface. A width percentage of 0 or less counts as
// 100.
Font makeFont(const QString &fontName, double sizePt, int widthPercent, int escapement,
    int dotsPerInchY, double divisor);

// The cell of the font: the height of a horizontal line and the width of a
// vertical column, in device pixels.
int cellHeight(const Font &font);

} // namespace yk::render
