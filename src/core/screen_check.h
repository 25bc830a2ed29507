#pragma once
// The smallest screen the main window fits on.

#include "core/messages.h"
#include "core/outcome.h"

#include <QSize>

namespace yk::core {

// EndProgram, after telling the operator, when the screen is narrower than
// 800 or lower than 600 pixels.
Outcome checkScreenSize(const QSize &screenPixels, Messages &messages);

// A screen of exactly 800 x 600: the main window is then maximised at the
// top left corner whatever placement was stored.
bool isSmallestScreen(const QSize &screenPixels);

} // namespace yk::core
