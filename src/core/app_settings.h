#pragma once
// The operator's preferences that outlive a single sheet: default faces and
// sizes for the automatic layout, the ink palette, the four printer slots,
// the font list, the shop-name print, the external-character fonts, the
// preview grid, backup and history options. One instance lives for the whole
// run; it is kept in NOSHI.INI (settings/settings_file.h).
//
// Every member starts at the value the program uses when NOSHI.INI is
// missing or ends before that item.

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

namespace yk::core {

// One entry of the printer list.
struct PrinterSlot {
    QString displayName; // shown in the printer list; may be empty
    QString deviceName; // system printer; empty: slot 0 = system default, 1..3 = unused
    bool forceStandardPaper = false; // never a user-defined page size
    bool swapSideMargins = false; // the right unprintable margin is the left offset
    int horizontalPlacement = 0; // small paper on a standard sheet: 0 near, 1 centred, 2 far side
    int verticalPlacement = 2; // the same along the sheet
    QString lightInkDeviceName; // printer for light-ink printing; empty = the slot's own
    int lightInkDensity = 50; // percent

    bool operator==(const PrinterSlot &) const = default;
};

// The automatic size of the front inscription or of the names.
struct AutoSizeRule {
    int baseSize = 40; // points
    int baseChars = 4; // 基準文字数
    int paperProportion = 10; // how much the paper size counts
    int countProportion = 10; // how much the character count counts

    bool operator==(const AutoSizeRule &) const = default;
};

// An external-character font and the Shift-JIS code (user-defined area, as a
// signed 16-bit value: F740 is -2240) at which its characters start.
struct GaijiFont {
    QString faceName;
    int firstCode = 0;

    bool operator==(const GaijiFont &) const = default;
};

// Slots 2 and 3 start with the paper at the near side along the sheet, unlike
// a fresh slot.
inline std::array<PrinterSlot, 4> defaultPrinterSlots()
{
    std::array<PrinterSlot, 4> fresh {};
    fresh[2].verticalPlacement = 0;
    fresh[3].verticalPlacement = 0;
    return fresh;
}

struct AppSettings {
    static constexpr int kMaxFonts = 50;
    static constexpr int kInkCount = 8; // entries 0..4 are the selectable inks
    static constexpr int kSelectableInks = 5;
    static constexpr int kLegacyColours = 6;
    static constexpr int kPrinterSlots = 4;
    static constexpr int kGaijiFonts = 3;

    int defaultItemSpacing = 10; // mm between the items of the names block
    int nameGivenGap = 35; // % of the name size between family and given name

    QString omoteDefaultFont; // "@" + face, or empty
    QString namesDefaultFont;
    QString soeDefaultFont;
    QString freeDefaultFont;

    // Relative sizes for the automatic layout. Title and free hold half of
    // what the settings dialog shows.
    int addressSizeRatio = 50;
    int companySizeRatio = 50;
    int titleSizeRatio = 25;
    int furiganaSizeRatio = 60;
    int soeSizeRatio = 30;
    int freeSizeRatio = 25;

    AutoSizeRule omoteAuto;
    AutoSizeRule namesAuto;

    bool namesCentred = true; // items centred (else aligned at the top)
    int defaultCenterMode = 0; // 0 whole block, 1 names, 2 company
    bool nameAlign = true; // a blank between family and given name aligns the given names

    // Vertical positions, stored as 100 minus the percentage the dialog shows.
    int omoteVerticalPos = 50;
    int namesVerticalPos = 50;

    // Colours stored as red + 256 * green + 65536 * blue (see storedColour).
    std::array<int, kInkCount> inkPalette {0, 0, 0, 0x00FF00, 0x00FFFF, 0, 0, 0};
    std::array<int, kLegacyColours> legacyColours {}; // kept for the file, used nowhere

    QStringList fontList {QStringLiteral("ＭＳ Ｐ明朝"), QString()}; // faces without "@"
    QString basicFont = QStringLiteral("@ミラユ太楷書P"); // given to every text by "全消去"
    int basicColorIndex = 0;

    std::array<PrinterSlot, kPrinterSlots> printerSlots = defaultPrinterSlots();

    int guideImageMode = 1;
    int gridMode = 0;
    int gridColour = 51400; // (200, 200, 0)

    QString shopNameText;
    QString shopNameFont = QStringLiteral("ＭＳ Ｐ明朝");
    int shopNameSize = 10;
    int shopNameColorIndex = 0;
    int shopNamePosition = 0;

    bool showNoBackgroundOption = false; // the main window shows "背景なし印刷"

    std::array<GaijiFont, kGaijiFonts> gaijiFonts {
        GaijiFont {QStringLiteral("ミラユ外字太楷書"), -2240},
        GaijiFont {QStringLiteral("ミラユ外字楷書"), -1984},
        GaijiFont {QStringLiteral("ミラユ外字行書"), -1728},
    };

    bool autoBackupOff = false; // no daily backup question at start-up
    int photoRetention = 0; // months of print history kept, minus one (2, 5 or 11)
    QString scannerName; // empty: the system's default scanner
    int patternMode = 0; // 0 basic, anything else extended

    bool operator==(const AppSettings &) const = default;
};

// The colour of a stored value red + 256 * green + 65536 * blue, and back.
inline QColor storedColour(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
inline int storedColourValue(const QColor &c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// Printers come and go between runs: the names of slots 0 and 1 are kept
// only when an installed printer has exactly that name (slot 0 then prints
// on the system default printer, slot 1 drops out of the printer list).
// Slots 2 and 3 keep their names unchecked. Called by the printer layer
// once the system printers are known; true when slot 0 names an installed
// printer, which then becomes the current printer.
bool validatePrinterNames(AppSettings &settings, const QStringList &installedPrinters);

} // namespace yk::core
