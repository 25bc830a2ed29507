#include "settings/settings_file.h"

#include "core/setting_ranges.h"
#include "platform/text_file.h"

#include <QFileInfo>

#include <cmath>
#include <utility>

namespace yk::core {

using platform::FileCheck;
using platform::FileState;
using platform::TextFileReader;
using platform::TextFileWriter;

namespace {

const QString kHeader = QStringLiteral("NOSHI CUSTOM SETTING");

// Items the file keeps a place for but the program no longer uses.
const int kFixedFifty = 50; // items 9 and 10
const int kFixedZero = 0; // item 12 and the tail of item 24
const int kFixedOne = 1; // item 17

namespace R = settingRanges;

// The items of the file, in file order, once for the reader and the writer.
// `io` is an ItemReader or an ItemWriter. A target the reader gets as const
// (the fixed items, the sheet's inks, the "背景なし印刷" option) is written
// and skipped on reading. Item forms: number (" 25 "), flag (1/0), text (the
// whole line), numbers (one line, separated by commas), the font list (a
// count, then one quoted name a line). Take references to members with
// `auto &`, never `const auto &`: a const target is not read.
template <typename Io, typename Settings, typename Inks>
void walkItems(Io &io, Settings &s, Inks &inks)
{
    auto &slot = s.printerSlots;
    auto &legacy = s.legacyColours;

    io.number(s.defaultItemSpacing, R::kItemSpacing);
    io.number(s.nameGivenGap, R::kNameGivenGap);
    io.text(s.omoteDefaultFont);
    io.text(s.namesDefaultFont);
    io.number(s.addressSizeRatio, R::kSizeRatio);
    io.number(s.companySizeRatio, R::kSizeRatio);
    io.number(s.titleSizeRatio, R::kHalfSizeRatio);
    io.number(kFixedFifty, R::kAny);
    io.number(kFixedFifty, R::kAny);
    io.number(slot[0].lightInkDensity, R::kLightInkDensity);
    io.number(kFixedZero, R::kAny);
    io.numbers(R::kAny, legacy[0], legacy[1], legacy[2], legacy[3], legacy[4]);
    io.fontList(s.fontList);
    io.flag(s.namesCentred);
    io.number(kFixedOne, R::kAny);
    io.number(s.omoteAuto.baseSize, R::kAutoBaseSize);
    io.number(s.omoteAuto.baseChars, R::kAutoBaseChars);
    io.number(s.omoteAuto.paperProportion, R::kAutoProportion);
    io.number(s.omoteAuto.countProportion, R::kAutoProportion);
    io.number(s.furiganaSizeRatio, R::kSizeRatio);
    io.number(s.defaultCenterMode, R::kCenterMode);
    io.numbers(R::kAny, legacy[5], kFixedZero, kFixedZero, kFixedZero, kFixedZero);
    io.flag(s.nameAlign);
    io.number(s.soeSizeRatio, R::kSizeRatio);
    io.text(s.soeDefaultFont);
    io.text(slot[0].deviceName);
    auto &ink = s.inkPalette;
    io.numbers(R::kColour, ink[0], ink[1], ink[2], ink[3], ink[4], ink[5], ink[6], ink[7]);
    io.number(inks.omote, R::kAny);
    io.numbers(R::kAny, inks.names, inks.address, inks.company, inks.title, inks.furigana);
    io.number(inks.soe, R::kAny);
    io.number(slot[0].horizontalPlacement, R::kPlacement);
    io.number(slot[0].verticalPlacement, R::kPlacement);
    io.text(slot[1].deviceName);
    io.number(slot[1].horizontalPlacement, R::kPlacement);
    io.number(slot[1].verticalPlacement, R::kPlacement);
    io.positiveFlag(slot[0].forceStandardPaper);
    io.positiveFlag(slot[1].forceStandardPaper);
    io.number(s.namesAuto.baseSize, R::kAutoBaseSize);
    io.number(s.namesAuto.baseChars, R::kAutoBaseChars);
    io.number(s.namesAuto.paperProportion, R::kAutoProportion);
    io.number(s.namesAuto.countProportion, R::kAutoProportion);
    io.number(inks.free, R::kAny);
    io.text(s.freeDefaultFont);
    io.number(s.omoteVerticalPos, R::kVerticalPos);
    io.number(s.namesVerticalPos, R::kVerticalPos);
    io.number(s.freeSizeRatio, R::kHalfSizeRatio);
    io.number(s.guideImageMode, R::kGuideImageMode);
    io.number(s.gridMode, R::kGridMode);
    io.number(s.gridColour, R::kColour);
    io.text(s.shopNameText);
    io.text(s.shopNameFont);
    io.number(s.shopNameSize, R::kShopNameSize);
    io.number(s.shopNameColorIndex, R::kInkIndex);
    io.number(s.shopNamePosition, R::kShopNamePosition);
    // Every run starts with the "背景なし印刷" option hidden, whatever was saved.
    io.flag(std::as_const(s.showNoBackgroundOption));
    for (auto &g : s.gaijiFonts) {
        io.text(g.faceName);
        io.number(g.firstCode, R::kGaijiCode);
    }
    io.flag(s.autoBackupOff);
    io.number(s.photoRetention, R::kPhotoRetention);
    io.text(s.basicFont);
    io.number(s.basicColorIndex, R::kInkIndex);
    io.positiveFlag(slot[0].swapSideMargins);
    io.positiveFlag(slot[1].swapSideMargins);
    io.text(slot[0].displayName);
    io.text(slot[1].displayName);
    for (size_t i = 2; i < 4; ++i) {
        io.text(slot[i].displayName);
        io.text(slot[i].deviceName);
        io.number(slot[i].horizontalPlacement, R::kPlacement);
        io.number(slot[i].verticalPlacement, R::kPlacement);
        io.positiveFlag(slot[i].forceStandardPaper);
        io.positiveFlag(slot[i].swapSideMargins);
    }
    for (size_t i = 1; i < 4; ++i)
        io.number(slot[i].lightInkDensity, R::kLightInkDensity);
    io.text(s.scannerName);
    for (size_t i = 0; i < 4; ++i)
        io.text(slot[i].lightInkDeviceName);
    io.number(s.patternMode, R::kPatternMode);
}

// Reads items into a fresh AppSettings. An item that is missing (the file
// ended before it) or holds no number leaves its target as it was; a number
// outside its range is held to it or leaves the target, as the range says.
class ItemReader {
public:
    explicit ItemReader(TextFileReader &r)
        : r_(r)
    {
    }

    void number(int &target, SettingRange range) { take(r_.readDouble(), target, range); }
    void number(const int &, SettingRange) { r_.readField(); }

    template <typename... Targets> void numbers(SettingRange range, Targets &...targets)
    {
        (number(targets, range), ...);
    }

    void flag(bool &target)
    {
        if (std::optional<long long> v = r_.readNumber())
            target = *v != 0;
    }
    void flag(const bool &) { r_.readField(); }
    void positiveFlag(bool &target)
    {
        if (std::optional<long long> v = r_.readNumber())
            target = *v > 0;
    }

    void text(QString &target)
    {
        if (std::optional<QString> line = r_.readLine())
            target = *line;
    }

    void fontList(QStringList &target)
    {
        if (r_.atEnd())
            return;
        int count = static_cast<int>(target.size());
        number(count, R::kAny);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            std::optional<QString> name = r_.readField();
            if (!name)
                break;
            if (names.size() < AppSettings::kMaxFonts)
                names.append(*name);
        }
        target = names;
    }

private:
    static void take(std::optional<double> v, int &target, SettingRange range)
    {
        if (!v)
            return;
        const double n = std::nearbyint(*v); // halves to even, as every number is read
        if (n >= range.lowest && n <= range.highest)
            target = static_cast<int>(n);
        else if (range.outside == SettingRange::Outside::Clamp)
            target = n < range.lowest ? range.lowest : range.highest;
    }

    TextFileReader &r_;
};

// A text item is one line: a line break in it would shift every item after.
QString oneLine(const QString &text)
{
    QString t = text;
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

class ItemWriter {
public:
    explicit ItemWriter(TextFileWriter &w)
        : w_(w)
    {
    }

    void number(int value, SettingRange) { w_.numberLine(value); }
    template <typename... Values> void numbers(SettingRange, const Values &...values)
    {
        w_.quotedLine({platform::Field(static_cast<long long>(values))...});
    }
    void flag(bool on) { w_.numberLine(on ? 1 : 0); }
    void positiveFlag(bool on) { flag(on); }
    void text(const QString &line) { w_.rawLine(oneLine(line)); }
    void fontList(const QStringList &faces)
    {
        w_.numberLine(faces.size());
        for (const QString &face : faces)
            w_.quotedLine({face});
    }

private:
    TextFileWriter &w_;
};

QString fileLabel(const QString &path)
{
    return QFileInfo(path).fileName();
}

void reportDamaged(const QString &path, Messages &messages, const QString &reason = QString())
{
    messages.tell(QStringLiteral("設定ファイル [") + fileLabel(path)
            + QStringLiteral("] が壊れています。")
            + (reason.isEmpty() ? QString() : u'\n' + reason),
        QStringLiteral("ファイル異常"), MessageIcon::Error);
}

std::optional<AppSettings> readSettings(TextFileReader &r)
{
    if (r.readLine() != kHeader)
        return std::nullopt;
    AppSettings s;
    const DesignInks skipped;
    ItemReader in(r);
    walkItems(in, s, skipped);
    s.showNoBackgroundOption = false;
    return s;
}

void writeItems(TextFileWriter &w, const AppSettings &s, const DesignInks &inks)
{
    w.rawLine(kHeader);
    ItemWriter out(w);
    walkItems(out, s, inks);
}

} // namespace

std::optional<AppSettings> parseSettingsFile(const QByteArray &bytes)
{
    TextFileReader r(bytes);
    return readSettings(r);
}

QByteArray settingsFileBytes(const AppSettings &settings, const DesignInks &inks)
{
    TextFileWriter w;
    writeItems(w, settings, inks);
    return w.bytes();
}

SettingsLoad loadSettings(const QString &path, AppSettings &settings, Messages &messages)
{
    settings = AppSettings();
    FileCheck check;
    std::optional<TextFileReader> file = TextFileReader::open(path, &check);
    if (check.state == FileState::Absent)
        return SettingsLoad::Missing;
    // A file that is there but cannot be read (a folder, a link to nowhere
    // or in a loop, no permission) is as good as damaged.
    std::optional<AppSettings> read = file ? readSettings(*file) : std::nullopt;
    if (!read) {
        reportDamaged(path, messages, file ? QString() : check.reason);
        return SettingsLoad::Damaged;
    }
    settings = *read;
    return SettingsLoad::Read;
}

bool saveSettings(
    const QString &path, const AppSettings &settings, const DesignInks &inks, Messages &messages)
{
    TextFileWriter w;
    writeItems(w, settings, inks);
    QString error;
    if (w.commit(path, &error))
        return true;
    messages.tell(QStringLiteral("設定ファイル [") + fileLabel(path)
            + QStringLiteral("] に書き込めませんでした。\n") + error,
        QStringLiteral("ファイル異常"), MessageIcon::Error);
    return false;
}

} // namespace yk::core
