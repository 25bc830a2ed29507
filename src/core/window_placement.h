#pragma once
// Window placements as the settings store keeps them (WINPOS/<key>):
// "State,Left,Top,Width,Height", the state 0 normal, 1 minimised,
// 2 maximised, the four measures the window's outer rectangle in twips
// (1/1440 inch). Twips keep a placement meaningful when the screen's
// resolution changes. This is the text side; the widget side is in the UI.

#include <QRect>
#include <QString>

#include <optional>

namespace yk::core {

enum class WindowShowState { Normal = 0, Minimised = 1, Maximised = 2 };

// The stored text for a window whose outer rectangle is outerPixels on a
// screen of the given logical resolution (dots per inch per axis).
QString formatWindowPlacement(
    WindowShowState state, const QRect &outerPixels, double dpiX, double dpiY);

// What to do with a window when a placement is restored, in pixels. Fields
// left empty are not applied.
struct PlacementPlan {
    bool maximise = false;
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width; // outer width
    std::optional<int> height; // outer height
};

// Reads a stored placement. State 0 moves the window and, when it is
// resizable, sizes it; state 2 maximises it and leaves the position alone;
// state 1 and anything unreadable change nothing. A missing or malformed
// measure is skipped on its own, the others still apply. The position is not
// checked against the screen.
PlacementPlan planWindowPlacement(const QString &stored, bool resizable, double dpiX, double dpiY);

} // namespace yk::core
