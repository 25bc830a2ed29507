#include "design/design_record.h"

#include "design/line_encoding.h"
#include "platform/code_page.h"

#include <QDir>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace yk::design {

using platform::TextFileReader;
using platform::TextFileWriter;

namespace {

// The order of the width steps (line 58) and the inks (line 60).
constexpr std::array<TextElement, 9> kListOrder = {
    TextElement::Omote,    TextElement::Names, TextElement::Address,
    TextElement::Company,  TextElement::Title, TextElement::Furigana,
    TextElement::Soe,      TextElement::Free,  TextElement::Free2};

// The order of the faces in lines 65-72.
constexpr std::array<TextElement, 8> kFaceOrder = {
    TextElement::Omote,   TextElement::Soe,   TextElement::Free,
    TextElement::Names,   TextElement::Address, TextElement::Company,
    TextElement::Title,   TextElement::Furigana};

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// ---------------------------------------------------------------- writing

// A text that is written as one line must not break it: a stray line break
// would shift every following line of the record.
QString oneLine(const QString &text)
{
    QString t = text;
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

QString joinList(const std::vector<int> &items)
{
    QStringList parts;
    for (int v : items)
        parts << QString::number(v);
    return parts.join(u',');
}

// ---------------------------------------------------------------- reading

// Thrown inside this file only: the record stops at the given line.
struct RecordDamaged {
    int line;
};
struct RecordEnded {
    int line;
};

// A number as the files hold it: list-input rules, an empty field is 0.
std::optional<int> parseNumber(const QString &text)
{
    TextFileReader field(platform::toSjis(text));
    TextFileReader peek = field;
    std::optional<QString> raw = peek.readField();
    if (!raw || raw->trimmed().isEmpty())
        return 0;
    return field.readInt();
}

// The lines of one record, one value per line, counted from 1.
class RecordLines {
public:
    explicit RecordLines(TextFileReader &in) : in_(in) {}

    int consumed() const { return line_; }

    QString text() { return nextOrEmpty(); }
    QString encoded() { return decodeLine(nextOrEmpty()); }

    QString quoted()
    {
        QString line = next();
        return TextFileReader(platform::toSjis(line)).readField().value_or(QString());
    }

    bool boolean()
    {
        QString line = next();
        return TextFileReader(platform::toSjis(line)).readField().value_or(QString()) == kTrue;
    }

    int number() { return parsed(next()); }
    // A number line that may be left empty, which reads as 0: the built-in
    // record leaves its last number line so.
    int numberOrEmpty() { return parsed(nextOrEmpty()); }

    std::vector<int> list()
    {
        QString line = next();
        std::vector<int> items;
        if (line.isEmpty())
            return items;
        for (const QString &item : line.split(u',')) {
            std::optional<int> v = parseNumber(item);
            if (!v)
                throw RecordDamaged{line_};
            items.push_back(*v);
        }
        return items;
    }

    void skip(int count)
    {
        for (int i = 0; i < count; ++i)
            nextOrEmpty();
    }

    // After damage: consumes the rest of the record as far as the file goes.
    void skipTo(int lastLine)
    {
        while (line_ < lastLine && in_.readLine())
            ++line_;
    }

private:
    QString next()
    {
        std::optional<QString> line = in_.readLine();
        if (!line)
            throw RecordEnded{line_ + 1};
        ++line_;
        return *line;
    }

    int parsed(const QString &line)
    {
        std::optional<int> v = parseNumber(line);
        if (!v)
            throw RecordDamaged {line_};
        return *v;
    }

    // A line that may be empty (a text, the reserved lines, the last number
    // line) reads as empty past the end of the file: an editor that strips
    // the blank lines at the end of a file leaves a record without them. A
    // line that is never empty (the other numbers, the quoted texts, the
    // lists) still ends the record there.
    QString nextOrEmpty()
    {
        if (in_.atEnd()) {
            ++line_;
            return QString();
        }
        return next();
    }

    TextFileReader &in_;
    int line_ = 0;
};

int clampTo(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
int clampSize(int v) { return std::clamp(v, kSizeMin, kSizeMax); }
// Records also come from pattern files of other shops: every number is held
// to what the program itself could have written.
int clampOffset(int v) { return std::clamp(v, kOffsetMin, kOffsetMax); }
int validDpi(int v) { return v < 0 || v > kDpiMax ? 0 : v; }
int validFlags(int v) { return v & kPictureFlagsAll; }
int validChoice(int v) { return v == 0 ? 0 : 1; } // 0, or anything else as 1

// A width step or an ink out of range becomes 0.
int validAspect(int v)
{
    return v < TextStyle::kAspectMin || v > TextStyle::kAspectMax ? 0 : v;
}
int validColour(int v)
{
    return v < TextStyle::kColorIndexMin || v > TextStyle::kColorIndexMax ? 0 : v;
}

// The photo file is a plain name inside the photo folder. A name that would
// reach outside it (records also come from pattern files of other shops) is
// treated as a photo that cannot be loaded.
bool photoLoads(const DesignReadContext &context, const QString &file)
{
    if (file.isEmpty() || file == u"." || file == u".." || file.contains(u'/')
        || file.contains(u'\\'))
        return false;
    const QString path = QDir(context.photoFolder).filePath(file);
    if (context.loadPhoto)
        return context.loadPhoto(path);
    QImageReader reader(path);
    return reader.canRead();
}

// Everything after the version line, in the order of the record.
void readBody(RecordLines &in, SheetDesign &d, const DesignReadContext &context, int version,
              bool &photoChecked)
{
    d.addressOffsetY = clampOffset(in.number());
    d.companyOffsetY = clampOffset(in.number());
    d.titleOffsetY = clampOffset(in.number());
    d.namesOffsetY = clampOffset(in.number());

    // Line 6: an inscription (recent button 0 for the moment) or "印刷しない".
    if (in.number() != 0)
        d.chooseRecentInscription(0, context.recentInscriptions.value(0));
    else
        d.chooseNoInscription();

    d.omoteSize = in.number();
    d.omoteAutoSize = in.number() == 1;
    d.nameAutoSize = in.number() == 1;

    if (version == 1) {
        for (int i = 0; i < 3; ++i) {
            const QString family = in.text();
            const QString given = in.text();
            d.names[static_cast<size_t>(i)] = family + u' ' + given;
        }
        for (int i = 3; i < kNameLines; ++i)
            d.names[static_cast<size_t>(i)].clear();
    } else {
        for (QString &name : d.names)
            name = in.text();
    }

    d.nameSize = clampSize(in.number());
    d.address = in.text();
    d.addressSize = clampSize(in.number());
    d.company = in.text();
    d.companySize = clampSize(in.number());
    d.title = in.text();
    d.titleSize = clampSize(in.number());
    d.titleBeside = in.boolean();
    d.copies = clampTo(in.number(), kCopiesMin, kCopiesMax);

    // Lines 25, 26: the recent buttons; other values keep the selection.
    const int paperSlot = in.number();
    if (paperSlot >= 0 && paperSlot < kRecentSlots)
        d.chooseRecentPaper(paperSlot, context.recentPapers[static_cast<size_t>(paperSlot)]);
    const int omoteSlot = in.number();
    if (omoteSlot >= 0 && omoteSlot < kRecentSlots)
        d.chooseRecentInscription(omoteSlot, context.recentInscriptions.value(omoteSlot));

    d.omoteText = in.encoded();
    d.currentPaper.name = in.quoted();
    d.currentPaper.maker = in.quoted();
    d.omoteOffsetY = clampOffset(in.number());

    if (version == 1)
        in.skip(1); // a furigana size the first version wrote but never used
    else
        d.furiSize = clampSize(in.number());
    for (QString &reading : d.furigana)
        reading = in.quoted();

    d.soeText = in.encoded();
    d.soeOffsetX = clampOffset(in.number());
    d.soeOffsetY = clampOffset(in.number());
    d.soeSize = clampSize(in.number());
    d.soeAutoSize = in.number() == 1;
    d.soeHorizontal = validChoice(in.number());
    d.nameSpacing = clampTo(in.number(), kNameSpacingMin, kNameSpacingMax);
    d.centerMode = clampTo(in.number(), kCenterModeMin, kCenterModeMax);
    d.itemSpacing = clampTo(in.number(), kItemSpacingMin, kItemSpacingMax);

    for (int i = 0; i < kFreeTexts; ++i) {
        const auto k = static_cast<size_t>(i);
        d.textFree[k] = in.text();
        d.sizeFree[k] = clampSize(in.number());
        const int dir = in.number();
        if (dir == 0 || dir == 1) // -1: no direction chosen, the current one stays
            d.freeDir[k] = dir;
        d.freeOffsetX[k] = clampOffset(in.number());
        d.freeOffsetY[k] = clampOffset(in.number());
    }

    d.designPrinter = in.text(); // the printer layer selects it afterwards

    const std::vector<int> aspects = in.list();
    if (aspects.size() >= 8)
        for (size_t i = 0; i < 8; ++i)
            d.style(kListOrder[i]).aspect = validAspect(aspects[i]);

    const std::vector<int> photo = in.list();
    const size_t n = photo.size();
    if (n >= 4) {
        d.pictureFlags = validFlags(photo[0]);
        d.photoX = clampOffset(photo[1]);
        d.photoY = clampOffset(photo[2]);
        d.photoSize = photo[3];
        if (n >= 7) {
            d.templateX = clampOffset(photo[4]);
            d.templateY = clampOffset(photo[5]);
            d.templateSize = photo[6];
            if (n >= 9) {
                d.photoBright = photo[7];
                d.templateAsp = photo[8];
                const int base = n >= 10 ? photo[9] : 0;
                d.photoSizeBase =
                    base < kPhotoSizeBaseMin || base > kPhotoSizeBaseMax ? 0 : base;
            }
        } else {
            // No template values: the photo stands without one.
            d.pictureFlags &= ~kTemplateOn;
            d.templateSize = kUseDefault;
        }
    } else {
        d.pictureFlags = 0;
        d.photoSize = kUseDefault;
    }

    const std::vector<int> inks = in.list();
    if (inks.size() >= 8)
        for (size_t i = 0; i < std::min(inks.size(), kListOrder.size()); ++i)
            d.style(kListOrder[i]).colorIndex = validColour(inks[i]);

    d.photoFile = in.text();
    if (!photoLoads(context, d.photoFile)) {
        d.pictureFlags &= ~kPhotoOn;
        d.photoFile.clear();
    }
    photoChecked = true;

    d.musubiFile = in.text();
    d.bkgdFile = in.text();
    d.templateFile = in.text();
    d.applyDefaultFaces(context.defaultFaces);

    if (version < 3)
        return;

    for (TextElement e : kFaceOrder) {
        const QString face = in.text();
        if (!face.isEmpty())
            d.style(e).fontName = face;
    }

    const std::vector<int> dpi = in.list();
    if (dpi.size() >= 2) {
        d.savedDpiX = validDpi(dpi[0]);
        d.savedDpiY = validDpi(dpi[1]);
    }

    d.logoFile = in.text();
    const std::vector<int> logo = in.list();
    if (logo.size() == 3) {
        d.logoX = clampOffset(logo[0]);
        d.logoY = clampOffset(logo[1]);
        d.logoSize = logo[2];
    }

    const std::vector<int> free2 = in.list();
    if (free2.size() == 3) {
        d.free2Size = free2[0];
        d.style(TextElement::Free2).aspect = validAspect(free2[1]);
        d.free2Dir = validChoice(free2[2]);
    }
    for (int i = 0; i < 6; ++i)
        d.free2Str[static_cast<size_t>(i)] = in.text();
    const std::vector<int> xs = in.list();
    for (size_t i = 0; i < std::min(xs.size(), d.free2X.size()); ++i)
        d.free2X[i] = clampOffset(xs[i]);
    const std::vector<int> ys = in.list();
    for (size_t i = 0; i < std::min(ys.size(), d.free2Y.size()); ++i)
        d.free2Y[i] = clampOffset(ys[i]);

    const QString free2Face = in.text();
    if (!free2Face.isEmpty())
        d.style(TextElement::Free2).fontName = free2Face;
    d.free2Str[6] = in.text();
    d.free2Str[7] = in.text();
    d.frameFile = in.text();
    d.fitNames = clampTo(in.numberOrEmpty(), 0, 1);
    in.skip(kDesignRecordLines - 89);
}

} // namespace

void reportUndecodable(const TextFileReader &in, const QString &path, core::Messages &messages)
{
    if (in.firstUndecodableLine() > 0)
        messages.tell(platform::undecodableFileMessage(path, in.firstUndecodableLine()),
            platform::undecodableFileTitle(), core::MessageIcon::Warning);
}

void resetForLoad(SheetDesign &d, const DefaultFaces &faces)
{
    for (TextStyle &s : d.styles) {
        s.aspect = 0;
        s.colorIndex = 0;
    }
    d.pictureFlags = 0;
    d.photoSize = kUseDefault;
    d.templateSize = kUseDefault;
    d.photoBright = kUseDefault;
    d.templateAsp = kUseDefault;
    d.photoFile.clear();
    d.musubiFile.clear();
    d.bkgdFile.clear();
    d.templateFile.clear();
    d.frameFile.clear();
    d.applyDefaultFaces(faces);
    d.savedDpiX = 0;
    d.savedDpiY = 0;
    d.logoFile.clear();
    d.logoSize = -1;
    d.photoSizeBase = 0;
}

DesignReadResult readDesign(TextFileReader &file, SheetDesign &design,
                            const DesignReadContext &context)
{
    resetForLoad(design, context.defaultFaces);

    RecordLines in(file);
    DesignReadResult result;
    try {
        result.version = in.number();
    } catch (const RecordEnded &e) {
        return {DesignReadStatus::Damaged, 0, e.line};
    } catch (const RecordDamaged &e) {
        return {DesignReadStatus::Damaged, 0, e.line};
    }
    if (result.version > kDesignRecordVersion) {
        context.messages.tell(QStringLiteral("設定ファイルのバージョンが違います。"),
                              core::applicationTitle(), core::MessageIcon::Error);
        result.status = DesignReadStatus::VersionRejected;
        return result;
    }
    if (result.version < 1) {
        // Not a record of any version: its length is unknown, so nothing
        // more is consumed.
        result.status = DesignReadStatus::Damaged;
        result.damagedLine = 1;
        return result;
    }

    bool photoChecked = false;
    try {
        readBody(in, design, context, result.version, photoChecked);
    } catch (const RecordDamaged &e) {
        result.status = DesignReadStatus::Damaged;
        result.damagedLine = e.line;
        in.skipTo(result.version == 3 ? kDesignRecordLines : kOldDesignRecordLines);
    } catch (const RecordEnded &e) {
        result.status = DesignReadStatus::Damaged;
        result.damagedLine = e.line;
    }
    if (!photoChecked) // the record stopped before its photo: there is none
        design.pictureFlags &= ~kPhotoOn;
    return result;
}

void writeDesign(TextFileWriter &out, const SheetDesign &d)
{
    auto number = [&out](int v) { out.numberLine(v); };
    auto digits = [&out](int v) { out.rawLine(QString::number(v)); };
    auto text = [&out](const QString &s) { out.rawLine(oneLine(s)); };
    auto quoted = [&out](const QString &s) { out.quotedLine({oneLine(s)}); };
    auto list = [&out](const std::vector<int> &items) { out.rawLine(joinList(items)); };
    auto styleList = [&d](size_t count, auto member) {
        std::vector<int> items;
        for (size_t i = 0; i < count; ++i)
            items.push_back(d.style(kListOrder[i]).*member);
        return items;
    };

    number(kDesignRecordVersion);
    number(d.addressOffsetY);
    number(d.companyOffsetY);
    number(d.titleOffsetY);
    number(d.namesOffsetY);
    number(d.hasOmote ? 1 : 0);
    number(d.omoteSize);
    number(d.omoteAutoSize ? 1 : 0);
    number(d.nameAutoSize ? 1 : 0);
    for (const QString &name : d.names)
        text(name);
    digits(d.nameSize);
    text(d.address);
    digits(d.addressSize);
    text(d.company);
    digits(d.companySize);
    text(d.title);
    digits(d.titleSize);
    out.rawLine(d.titleBeside ? kTrue : kFalse);
    digits(d.copies);
    number(d.paperSlot);
    number(d.omoteSlot);
    out.rawLine(encodeLine(d.omoteText));
    quoted(d.currentPaper.name);
    quoted(d.currentPaper.maker);
    number(d.omoteOffsetY);
    digits(d.furiSize);
    for (const QString &reading : d.furigana)
        quoted(reading);
    out.rawLine(encodeLine(d.soeText));
    number(d.soeOffsetX);
    number(d.soeOffsetY);
    digits(d.soeSize);
    number(d.soeAutoSize ? 1 : 0);
    number(d.soeHorizontal);
    number(d.nameSpacing);
    number(d.centerMode);
    number(d.itemSpacing);
    for (size_t i = 0; i < kFreeTexts; ++i) {
        text(d.textFree[i]);
        number(d.sizeFree[i]);
        number(d.freeDir[i]);
        number(d.freeOffsetX[i]);
        number(d.freeOffsetY[i]);
    }
    text(d.designPrinter);
    list(styleList(8, &TextStyle::aspect));
    list({d.pictureFlags, d.photoX, d.photoY, d.photoSize, d.templateX, d.templateY,
          d.templateSize, d.photoBright, d.templateAsp, d.photoSizeBase});
    list(styleList(9, &TextStyle::colorIndex));
    text(d.photoFile);
    text(d.musubiFile);
    text(d.bkgdFile);
    text(d.templateFile);
    for (TextElement e : kFaceOrder)
        text(d.style(e).fontName);
    list({d.savedDpiX, d.savedDpiY});
    text(d.logoFile);
    list({d.logoX, d.logoY, d.logoSize});
    list({d.free2Size, d.style(TextElement::Free2).aspect, d.free2Dir});
    for (size_t i = 0; i < 6; ++i)
        text(d.free2Str[i]);
    list(std::vector<int>(d.free2X.begin(), d.free2X.end()));
    list(std::vector<int>(d.free2Y.begin(), d.free2Y.end()));
    text(d.style(TextElement::Free2).fontName);
    text(d.free2Str[6]);
    text(d.free2Str[7]);
    text(d.frameFile);
    number(d.fitNames);
    for (int i = 89; i < kDesignRecordLines; ++i)
        out.emptyLine();
}

} // namespace yk::design
