#pragma once
// Fields of the design whose every assignment passes through a rule that
// replaces a value outside the field's range. Loaders rely on it: assigning
// kUseDefault (or any other value out of range) gives the field's
// replacement, so a reset never needs to know the value itself.

namespace yk::design {

// Assign this to a ruled field to get its replacement value.
constexpr int kUseDefault = -999;

// A value outside Min..Max becomes Replacement.
template <int Min, int Max, int Replacement> struct ReplaceOutOfRange {
    static constexpr int kMin = Min;
    static constexpr int kMax = Max;
    static constexpr int apply(int v) { return v < Min || v > Max ? Replacement : v; }
};

// The middle of a range as the replacement of the step fields:
// (min + max - 1) div 2.
constexpr int middleStep(int min, int max)
{
    return (min + max - 1) / 2;
}

// An int that applies Rule on construction and assignment and reads as int.
template <typename Rule, int Default> class RuledInt {
public:
    using RuleType = Rule;
    static constexpr int kMin = Rule::kMin;
    static constexpr int kMax = Rule::kMax;

    constexpr RuledInt()
        : value_(Rule::apply(Default))
    {
    }
    constexpr explicit RuledInt(int v)
        : value_(Rule::apply(v))
    {
    }

    constexpr RuledInt &operator=(int v)
    {
        value_ = Rule::apply(v);
        return *this;
    }
    constexpr operator int() const { return value_; }
    constexpr int value() const { return value_; }

    bool operator==(const RuledInt &) const = default;

private:
    int value_;
};

// The inscription size in points; out of range gives (1 + 300 + 1) div 2.
using OmoteSize = RuledInt<ReplaceOutOfRange<1, 300, (1 + 300 + 1) / 2>, 50>;

// Photo and template size steps; out of range gives 10.
using PhotoSize = RuledInt<ReplaceOutOfRange<-10, 30, 10>, 10>;
using TemplateSize = RuledInt<ReplaceOutOfRange<-10, 30, 10>, 10>;

// Brightness, template aspect and logo size steps; out of range gives the
// middle of the range.
using PhotoBright = RuledInt<ReplaceOutOfRange<-9, 9, middleStep(-9, 9)>, 0>;
using TemplateAsp = RuledInt<ReplaceOutOfRange<-5, 5, middleStep(-5, 5)>, 0>;
using LogoSize = RuledInt<ReplaceOutOfRange<1, 20, middleStep(1, 20)>, 10>;

// The "フリー２" size in points: below 1 gives 20; above the largest size the
// text engine is asked for it is held at 300.
struct Free2SizeRule {
    static constexpr int kMin = 1;
    static constexpr int kMax = 300;
    static constexpr int apply(int v) { return v < kMin ? 20 : (v > kMax ? kMax : v); }
};
using Free2Size = RuledInt<Free2SizeRule, 20>;

} // namespace yk::design
