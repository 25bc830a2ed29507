/*
 * Checks validatePrinterNames and the conversion of stored colour values.
 */
#include "core/app_settings.h"

#include <gtest/gtest.h>

using namespace yk::core;

// Only slots 0 and 1 must match an installed name exactly, so case or a trailing space clears
// them, and slots 2 and 3 keep "gone". Display names are never touched. The result is true only
// when slot 0 names an installed printer.
TEST(AppSettings, PrinterNamesOfTheFirstTwoSlotsMustBeInstalled)
{
    const QStringList installed = {QStringLiteral("PX-G5300"), QStringLiteral("EW-M752T")};
    struct Case {
        std::array<const char *, 4> names;
        std::array<const char *, 4> kept;
        bool firstIsCurrent;
    };
    const Case cases[] = {
        {{"PX-G5300", "EW-M752T", "gone", "gone"}, {"PX-G5300", "EW-M752T", "gone", "gone"}, true},
        {{"gone", "gone", "", ""}, {"", "", "", ""}, false},
        {{"px-g5300", "EW-M752T ", "", ""}, {"", "", "", ""}, false}, // exact names only
        {{"", "PX-G5300", "", ""}, {"", "PX-G5300", "", ""}, false}, // slot 0 on the default
    };
    for (const Case &c : cases) {
        AppSettings s;
        for (size_t i = 0; i < 4; ++i) {
            s.printerSlots[i].deviceName = QString::fromUtf8(c.names[i]);
            s.printerSlots[i].displayName = QStringLiteral("表示");
        }
        EXPECT_EQ(validatePrinterNames(s, installed), c.firstIsCurrent) << c.names[0];
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(s.printerSlots[i].deviceName, QString::fromUtf8(c.kept[i])) << c.names[i];
            EXPECT_EQ(s.printerSlots[i].displayName, QStringLiteral("表示"));
        }
    }
}

// Worked example: red 0x12, green 0x34 and blue 0x56 give 0x12 + 0x34*256 + 0x56*65536 = 0x563412.
TEST(AppSettings, StoredColoursAreRedPlus256GreenPlus65536Blue)
{
    const AppSettings fresh;
    EXPECT_EQ(storedColour(fresh.inkPalette[3]), QColor(0, 255, 0));
    EXPECT_EQ(storedColour(fresh.inkPalette[4]), QColor(255, 255, 0));
    EXPECT_EQ(storedColour(fresh.gridColour), QColor(200, 200, 0));
    EXPECT_EQ(storedColourValue(QColor(0x12, 0x34, 0x56)), 0x563412);
}
