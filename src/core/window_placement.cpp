/*
 * Converts window placements between pixel rectangles and the stored comma text, using each axis's
 * own resolution. formatWindowPlacement writes the state and four twip measures to four decimals;
 * planWindowPlacement splits the text, acts on the state and turns each measure back into pixels
 * through measure, which drops bad values one by one.
 */
#include "core/window_placement.h"

#include "core/decimal_text.h"
#include "core/numeric.h"

#include <QStringList>

namespace yk::core {

namespace {

// Enough for pixel-exact round trips at any resolution.
constexpr int kTwipDecimals = 4;

QString twips(int pixels, double dpi)
{
    return formatPlainDecimal(pixelsToTwips(pixels, dpi), kTwipDecimals);
}

// Field i as whole pixels, or nothing when it is absent, unreadable, beyond a million pixels
// either way, or, for a size, rounds to zero or less.
std::optional<int> measure(const QStringList &fields, int i, double dpi, bool mustBePositive)
{
    if (i >= fields.size())
        return std::nullopt;
    auto v = parsePlainDecimal(fields[i]);
    if (!v)
        return std::nullopt;
    double px = twipsToPixels(*v, dpi);
    // A size of nothing would make the window vanish; far-off values would
    // overflow the window system's coordinates.
    if (px < -1.0e6 || px > 1.0e6 || (mustBePositive && roundInt(px) <= 0))
        return std::nullopt;
    return roundInt(px);
}

} // namespace

QString formatWindowPlacement(
    WindowShowState state, const QRect &outerPixels, double dpiX, double dpiY)
{
    return QStringList {QString::number(static_cast<int>(state)), twips(outerPixels.x(), dpiX),
        twips(outerPixels.y(), dpiY), twips(outerPixels.width(), dpiX),
        twips(outerPixels.height(), dpiY)}
        .join(u',');
}

PlacementPlan planWindowPlacement(const QString &stored, bool resizable, double dpiX, double dpiY)
{
    PlacementPlan plan;
    // A non-positive resolution is refused before any twips are converted.
    if (stored.trimmed().isEmpty() || dpiX <= 0 || dpiY <= 0)
        return plan;
    const QStringList fields = stored.split(u',');
    // Splitting always yields at least one field, so fields[0] exists.
    auto state = parsePlainDecimal(fields[0]);
    if (!state)
        return plan;
    if (*state == static_cast<int>(WindowShowState::Maximised)) {
        plan.maximise = true;
    } else if (*state == static_cast<int>(WindowShowState::Normal)) {
        plan.left = measure(fields, 1, dpiX, false);
        plan.top = measure(fields, 2, dpiY, false);
        if (resizable) {
            plan.width = measure(fields, 3, dpiX, true);
            plan.height = measure(fields, 4, dpiY, true);
        }
    }
    return plan;
}

} // namespace yk::core
