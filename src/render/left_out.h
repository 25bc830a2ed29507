#pragma once
// What a drawing of the sheet had to leave out. Drawing never stops at a part
// that cannot be drawn: the rest of the sheet is drawn as usual, and the
// result tells the caller which parts are missing, so that it can decide
// whether the sheet may go out (a script's output file, a print job) without
// counting the message boxes that were shown on the way.

#include <QFlags>

namespace yk::render {

// The parts of the sheet that come from picture files or working images.
enum class SheetPart : unsigned {
    BackgroundPicture = 1u << 0,
    Mizuhiki = 1u << 1,
    Logo = 1u << 2,
    Photo = 1u << 3,
    Template = 1u << 4,
    Frame = 1u << 5,
};
Q_DECLARE_FLAGS(SheetParts, SheetPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(SheetParts)

struct LeftOut {
    // Parts whose picture file the design names but that could not be read
    // (missing or damaged): their layer stays empty and nothing is said,
    // as the program has always done.
    SheetParts unreadable;
    // Parts that could not be drawn although their picture was read, for a
    // working image too large for memory. The operator has been told so
    // through the messages: on a screen surface once per cause (a part is
    // named here again on every paint that fails, told or not), on a printer
    // page every time.
    SheetParts failed;

    bool nothing() const { return !unreadable && !failed; }
    LeftOut &operator|=(const LeftOut &other)
    {
        unreadable |= other.unreadable;
        failed |= other.failed;
        return *this;
    }
};

} // namespace yk::render
