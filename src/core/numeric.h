#pragma once
// The program's arithmetic rules, in one place. Layout and file formats were
// tuned with these exact rules; using another rounding moves characters on
// paper by a dot.

#include <cmath>
#include <cstdint>

namespace yk::core {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Never use qRound, which rounds halves away from zero.
inline long long roundHalfEven(double v)
{
    return static_cast<long long>(std::nearbyint(v)); // default FP mode is to-nearest-even
}

inline int roundInt(double v)
{
    return static_cast<int>(roundHalfEven(v));
}

// roundInt for a position computed from stored values, which a damaged file
// can make as large as it likes: held within ±2^29 (far beyond any page, yet
// room to add a few of them) instead of overflowing.
inline int roundIntHeld(double v)
{
    constexpr double kLimit = 1 << 29;
    if (!(v > -kLimit)) // NaN too
        return v > 0 ? static_cast<int>(kLimit) : -static_cast<int>(kLimit);
    return roundInt(v < kLimit ? v : kLimit);
}

// Integer division truncating toward zero ("div"): -7 div 2 = -3.
inline long long divTrunc(long long a, long long b)
{
    return a / b;
}

// 16-bit signed storage, as the record fields are kept: values wrap like a
// 16-bit register would not, so callers clamp before storing.
inline int16_t clampToInt16(long long v)
{
    return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

// Page sizes set on a printer use 56.7 twips per millimetre.
constexpr double kTwipsPerMm = 56.7;
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
constexpr double kTwipsPerInch = 1440.0;

inline double mmToDots(double mm, double dpi)
{
    return mm * dpi / kMmPerInch;
}
inline double dotsToMm(double dots, double dpi)
{
    return dots * kMmPerInch / dpi;
}
inline double pointsToDots(double points, double dpi)
{
    return points * dpi / kPointsPerInch;
}
inline double pixelsToTwips(double px, double logicalDpi)
{
    return px * kTwipsPerInch / logicalDpi;
}
inline double twipsToPixels(double tw, double logicalDpi)
{
    return tw * logicalDpi / kTwipsPerInch;
}

} // namespace yk::core
