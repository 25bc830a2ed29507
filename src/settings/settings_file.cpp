#include "settings/settings_file.h"

#include "platform/text_file.h"

#include <QFileInfo>

#include <functional>
#include <vector>

namespace yk::core {

using platform::FileCheck;
using platform::FileState;
using platform::TextFileReader;
using platform::TextFileWriter;

namespace {

const QString kHeader = QStringLiteral("NOSHI CUSTOM SETTING");

// Items the file keeps a place for but the program no longer uses.
constexpr int kFixedFifty = 50; // items 9 and 10
constexpr int kFixedZero = 0;   // item 12 and the tail of item 24
constexpr int kFixedOne = 1;    // item 17

// Reads items into a fresh AppSettings. Each reader leaves its target as it
// was when the item is missing or does not hold a usable value.
class ItemReader {
public:
    explicit ItemReader(TextFileReader &r) : r_(r) {}

    // A group is read only when the file has not ended before it.
    void group(const std::function<void()> &items)
    {
        if (!r_.atEnd())
            items();
    }

    void number(int &target)
    {
        if (std::optional<int> v = r_.readInt())
            target = *v;
    }
    void number(int &target, int lowest, int highest)
    {
        std::optional<int> v = r_.readInt();
        if (v && *v >= lowest && *v <= highest)
            target = *v;
    }
    void flagNonZero(bool &target)
    {
        if (std::optional<int> v = r_.readInt())
            target = *v != 0;
    }
    void flagPositive(bool &target)
    {
        if (std::optional<int> v = r_.readInt())
            target = *v > 0;
    }
    void text(QString &target)
    {
        if (std::optional<QString> line = r_.readLine())
            target = *line;
    }
    void skipNumber() { r_.readField(); }
    void skipLine() { r_.readLine(); }

    void fontList(QStringList &target)
    {
        if (r_.atEnd())
            return;
        int count = static_cast<int>(target.size());
        number(count);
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
    TextFileReader &r_;
};

void readItems(TextFileReader &r, AppSettings &s)
{
    ItemReader in(r);
    PrinterSlot *slot = s.printerSlots.data();
    auto placement = [&](int &target) { in.number(target, 0, 2); };
    auto inkIndex = [&](int &target) { in.number(target, 0, AppSettings::kSelectableInks - 1); };

    // Items 2 to 15 stand in every file this program ever wrote.
    in.number(s.defaultItemSpacing);
    in.number(s.nameGivenGap);
    in.text(s.omoteDefaultFont);
    in.text(s.namesDefaultFont);
    in.number(s.addressSizeRatio);
    in.number(s.companySizeRatio);
    in.number(s.titleSizeRatio);
    in.skipNumber();
    in.skipNumber();
    in.number(slot[0].lightInkDensity);
    in.skipNumber();
    for (int i = 0; i < 5; ++i)
        in.number(s.legacyColours[static_cast<size_t>(i)]);
    in.fontList(s.fontList);

    in.group([&] { in.flagNonZero(s.namesCentred); });
    in.group([&] {
        in.skipNumber();
        in.number(s.omoteAuto.baseSize);
        in.number(s.omoteAuto.baseChars);
        in.number(s.omoteAuto.paperProportion);
        in.number(s.omoteAuto.countProportion);
    });
    in.group([&] {
        in.number(s.furiganaSizeRatio);
        in.number(s.defaultCenterMode, 0, 2);
    });
    in.group([&] {
        in.number(s.legacyColours[5]);
        for (int i = 0; i < 4; ++i)
            in.skipNumber();
    });
    in.group([&] { in.flagNonZero(s.nameAlign); });
    in.group([&] { in.number(s.soeSizeRatio); });
    in.group([&] { in.text(s.soeDefaultFont); });
    in.group([&] { in.text(slot[0].deviceName); });
    in.group([&] {
        for (int &ink : s.inkPalette)
            in.number(ink);
        // The sheet's inks: the sheet's own record supersedes them.
        in.skipNumber();
        in.skipLine();
        in.skipNumber();
    });
    in.group([&] {
        placement(slot[0].horizontalPlacement);
        placement(slot[0].verticalPlacement);
    });
    in.group([&] {
        in.text(slot[1].deviceName);
        placement(slot[1].horizontalPlacement);
        placement(slot[1].verticalPlacement);
    });
    in.group([&] {
        in.flagPositive(slot[0].forceStandardPaper);
        in.flagPositive(slot[1].forceStandardPaper);
    });
    in.group([&] {
        in.number(s.namesAuto.baseSize);
        in.number(s.namesAuto.baseChars);
        in.number(s.namesAuto.paperProportion);
        in.number(s.namesAuto.countProportion);
    });
    in.group([&] {
        in.skipNumber(); // the free texts' ink, superseded like the others
        in.text(s.freeDefaultFont);
        in.number(s.omoteVerticalPos);
        in.number(s.namesVerticalPos);
        in.number(s.freeSizeRatio);
    });
    in.group([&] { in.number(s.guideImageMode); });
    in.group([&] {
        in.number(s.gridMode);
        in.number(s.gridColour);
    });
    in.group([&] {
        in.text(s.shopNameText);
        in.text(s.shopNameFont);
    });
    in.group([&] {
        in.number(s.shopNameSize);
        inkIndex(s.shopNameColorIndex);
        in.number(s.shopNamePosition);
    });
    // Every run starts with the "背景なし印刷" option hidden, whatever was saved.
    in.group([&] { in.skipNumber(); });
    in.group([&] {
        for (GaijiFont &g : s.gaijiFonts) {
            in.text(g.faceName);
            in.number(g.firstCode, -32768, 32767);
        }
    });
    in.group([&] {
        in.flagNonZero(s.autoBackupOff);
        in.number(s.photoRetention);
    });
    in.group([&] {
        in.text(s.basicFont);
        inkIndex(s.basicColorIndex);
    });
    in.group([&] {
        in.flagPositive(slot[0].swapSideMargins);
        in.flagPositive(slot[1].swapSideMargins);
    });
    in.group([&] {
        in.text(slot[0].displayName);
        in.text(slot[1].displayName);
        for (int i = 2; i < 4; ++i) {
            in.text(slot[i].displayName);
            in.text(slot[i].deviceName);
            placement(slot[i].horizontalPlacement);
            placement(slot[i].verticalPlacement);
            in.flagPositive(slot[i].forceStandardPaper);
            in.flagPositive(slot[i].swapSideMargins);
        }
    });
    in.group([&] {
        for (int i = 1; i < 4; ++i)
            in.number(slot[i].lightInkDensity);
    });
    in.group([&] { in.text(s.scannerName); });
    in.group([&] {
        for (int i = 0; i < 4; ++i)
            in.text(slot[i].lightInkDeviceName);
    });
    in.group([&] { in.number(s.patternMode); });
}

QString fileLabel(const QString &path) { return QFileInfo(path).fileName(); }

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
    readItems(r, s);
    s.showNoBackgroundOption = false;
    return s;
}

void writeItems(TextFileWriter &w, const AppSettings &s, const DesignInks &inks)
{
    auto flag = [&](bool on) { w.numberLine(on ? 1 : 0); };
    auto numbers = [&](std::initializer_list<long long> values) {
        std::vector<platform::Field> fields;
        for (long long v : values)
            fields.emplace_back(v);
        w.quotedLine(fields);
    };
    const std::array<PrinterSlot, 4> &slot = s.printerSlots;
    const std::array<int, 6> &legacy = s.legacyColours;

    w.rawLine(kHeader);
    w.numberLine(s.defaultItemSpacing);
    w.numberLine(s.nameGivenGap);
    w.rawLine(s.omoteDefaultFont);
    w.rawLine(s.namesDefaultFont);
    w.numberLine(s.addressSizeRatio);
    w.numberLine(s.companySizeRatio);
    w.numberLine(s.titleSizeRatio);
    w.numberLine(kFixedFifty);
    w.numberLine(kFixedFifty);
    w.numberLine(slot[0].lightInkDensity);
    w.numberLine(kFixedZero);
    numbers({legacy[0], legacy[1], legacy[2], legacy[3], legacy[4]});
    w.numberLine(s.fontList.size());
    for (const QString &face : s.fontList)
        w.quotedLine({face});
    flag(s.namesCentred);
    w.numberLine(kFixedOne);
    w.numberLine(s.omoteAuto.baseSize);
    w.numberLine(s.omoteAuto.baseChars);
    w.numberLine(s.omoteAuto.paperProportion);
    w.numberLine(s.omoteAuto.countProportion);
    w.numberLine(s.furiganaSizeRatio);
    w.numberLine(s.defaultCenterMode);
    numbers({legacy[5], kFixedZero, kFixedZero, kFixedZero, kFixedZero});
    flag(s.nameAlign);
    w.numberLine(s.soeSizeRatio);
    w.rawLine(s.soeDefaultFont);
    w.rawLine(slot[0].deviceName);
    {
        std::vector<platform::Field> palette;
        for (int colour : s.inkPalette)
            palette.emplace_back(static_cast<long long>(colour));
        w.quotedLine(palette);
    }
    w.numberLine(inks.omote);
    numbers({inks.names, inks.address, inks.company, inks.title, inks.furigana});
    w.numberLine(inks.soe);
    w.numberLine(slot[0].horizontalPlacement);
    w.numberLine(slot[0].verticalPlacement);
    w.rawLine(slot[1].deviceName);
    w.numberLine(slot[1].horizontalPlacement);
    w.numberLine(slot[1].verticalPlacement);
    flag(slot[0].forceStandardPaper);
    flag(slot[1].forceStandardPaper);
    w.numberLine(s.namesAuto.baseSize);
    w.numberLine(s.namesAuto.baseChars);
    w.numberLine(s.namesAuto.paperProportion);
    w.numberLine(s.namesAuto.countProportion);
    w.numberLine(inks.free);
    w.rawLine(s.freeDefaultFont);
    w.numberLine(s.omoteVerticalPos);
    w.numberLine(s.namesVerticalPos);
    w.numberLine(s.freeSizeRatio);
    w.numberLine(s.guideImageMode);
    w.numberLine(s.gridMode);
    w.numberLine(s.gridColour);
    w.rawLine(s.shopNameText);
    w.rawLine(s.shopNameFont);
    w.numberLine(s.shopNameSize);
    w.numberLine(s.shopNameColorIndex);
    w.numberLine(s.shopNamePosition);
    flag(s.showNoBackgroundOption);
    for (const GaijiFont &g : s.gaijiFonts) {
        w.rawLine(g.faceName);
        w.numberLine(g.firstCode);
    }
    flag(s.autoBackupOff);
    w.numberLine(s.photoRetention);
    w.rawLine(s.basicFont);
    w.numberLine(s.basicColorIndex);
    flag(slot[0].swapSideMargins);
    flag(slot[1].swapSideMargins);
    w.rawLine(slot[0].displayName);
    w.rawLine(slot[1].displayName);
    for (int i = 2; i < 4; ++i) {
        w.rawLine(slot[i].displayName);
        w.rawLine(slot[i].deviceName);
        w.numberLine(slot[i].horizontalPlacement);
        w.numberLine(slot[i].verticalPlacement);
        flag(slot[i].forceStandardPaper);
        flag(slot[i].swapSideMargins);
    }
    for (int i = 1; i < 4; ++i)
        w.numberLine(slot[i].lightInkDensity);
    w.rawLine(s.scannerName);
    for (int i = 0; i < 4; ++i)
        w.rawLine(slot[i].lightInkDeviceName);
    w.numberLine(s.patternMode);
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

bool saveSettings(const QString &path, const AppSettings &settings, const DesignInks &inks,
                  Messages &messages)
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
