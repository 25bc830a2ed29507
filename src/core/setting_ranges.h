#pragma once
// The values each number of AppSettings may take, and what becomes of one
// outside them when NOSHI.INI is read: a quantity is held at the nearer end
// (a hand-edited 900 % is taken as the largest size), a choice or an index
// keeps the value of a fresh AppSettings. Where a dialog edits the setting
// the range is the dialog's; the layout relies on these bounds.

namespace yk::core {

struct SettingRange {
    enum class Outside { Clamp, Fresh };
    int lowest;
    int highest;
    Outside outside = Outside::Clamp;

    constexpr bool holds(long long v) const { return v >= lowest && v <= highest; }
    // A value as the layout may use it: held inside the range.
    constexpr int held(int v) const { return v < lowest ? lowest : (v > highest ? highest : v); }
};

namespace settingRanges {

using O = SettingRange::Outside;

inline constexpr SettingRange kAny {-2147483647 - 1, 2147483647};

// The names block ("システム設定"): millimetres and percent.
inline constexpr SettingRange kItemSpacing {0, 500};
inline constexpr SettingRange kNameGivenGap {0, 500};
// 100 minus the percentage of "表書きの縦位置" / "各項目の縦位置" (40..60).
inline constexpr SettingRange kVerticalPos {40, 60};
// The relative sizes in percent; title and free text keep half of it.
inline constexpr SettingRange kSizeRatio {0, 100};
inline constexpr SettingRange kHalfSizeRatio {0, 50};

// The automatic size rules.
inline constexpr SettingRange kAutoBaseSize {5, 200}; // points
inline constexpr SettingRange kAutoBaseChars {1, 16}; // 基準文字数
inline constexpr SettingRange kAutoProportion {0, 100}; // percent

inline constexpr SettingRange kCenterMode {0, 2, O::Fresh};
inline constexpr SettingRange kPlacement {0, 2, O::Fresh};
inline constexpr SettingRange kInkIndex {0, 4, O::Fresh};
// A colour as red + 256 * green + 65536 * blue.
inline constexpr SettingRange kColour {0, 0xFFFFFF, O::Fresh};
inline constexpr SettingRange kLightInkDensity {5, 100}; // percent

inline constexpr SettingRange kGuideImageMode {0, 1, O::Fresh};
inline constexpr SettingRange kGridMode {0, 2, O::Fresh};

inline constexpr SettingRange kShopNameSize {1, 300}; // points, as every text size
inline constexpr SettingRange kShopNamePosition {0, 1, O::Fresh};

// A Shift-JIS code as a signed 16-bit value.
inline constexpr SettingRange kGaijiCode {-32768, 32767, O::Fresh};
// Months of history kept, minus one: the choices are 2, 5 and 11; a longer
// time typed into the file is held at ten years rather than shortened to
// the default, which would delete photos the shop meant to keep.
inline constexpr SettingRange kPhotoRetention {0, 119};
inline constexpr SettingRange kPatternMode {0, 1}; // 0 basic, 1 extended

} // namespace settingRanges

} // namespace yk::core
