/*
 * Checks the screen against the 800×600 minimum: a smaller one ends the program after an error
 * box, and exactly that size is reported separately.
 */
#include "core/screen_check.h"

namespace yk::core {

namespace {
constexpr int kMinWidth = 800;
constexpr int kMinHeight = 600;
} // namespace

Outcome checkScreenSize(const QSize &screenPixels, Messages &messages)
{
    // Both sides must reach the minimum, so 1024×598 fails on height alone.
    if (screenPixels.width() >= kMinWidth && screenPixels.height() >= kMinHeight)
        return Outcome::Continue;
    messages.tell(QStringLiteral("800×600以上の画面でお使いください。"),
        QStringLiteral("実行不可能"), MessageIcon::Error);
    return Outcome::EndProgram;
}

bool isSmallestScreen(const QSize &screenPixels)
{
    return screenPixels == QSize(kMinWidth, kMinHeight);
}

} // namespace yk::core
