#include "design/design_record.h"

#include "design/line_encoding.h"
#include "platform/code_page.h"
#include "platform/file_check.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace yk::design {

using platform::TextFileReader;
using platform::TextFileWriter;

namespace {

// The order of the width steps (line 58) and the inks (line 60).
constexpr std::array<TextElement, 9> kListOrder = {TextElement::Omote, TextElement::Names,
    TextElement::Address, TextElement::Company, TextElement::Title, TextElement::Furigana,
    TextElement::Soe, TextElement::Free, TextElement::Free2};

// The order of the faces in lines 65-72.
constexpr std::array<TextElement, 8> kFaceOrder
    = {TextElement::Omote, TextElement::Soe, TextElement::Free, TextElement::Names,
        TextElement::Address, TextElement::Company, TextElement::Title, TextElement::Furigana};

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
    explicit RecordLines(TextFileReader &in)
        : in_(in)
    {
    }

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
                throw RecordDamaged {line_};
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
            throw RecordEnded {line_ + 1};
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

int clampTo(int v, int lo, int hi)
{
    return std::clamp(v, lo, hi);
}
int clampSize(int v)
{
    return std::clamp(v, kSizeMin, kSizeMax);
}
// Records also come from pattern files of other shops: every number is held
// to what the program itself could have written.
int clampOffset(int v)
{
    return std::clamp(v, kOffsetMin, kOffsetMax);
}
int validDpi(int v)
{
    return v < 0 || v > kDpiMax ? 0 : v;
}
int validFlags(int v)
{
    return v & kPictureFlagsAll;
}
// A choice of two stored as 0 or anything else.
int validChoice(int v)
{
    return v == 0 ? 0 : 1;
}

constexpr size_t kAnyCount = SIZE_MAX;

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
    // Only a plain file: a FIFO of that name would block the reading for ever.
    QFile photo;
    if (!platform::openDataFile(photo, path, platform::kMaxPictureFileBytes).readable())
        return false;
    QImageReader reader(&photo);
    return reader.canRead();
}

// A value and the rule that holds it to its range on reading.
using Hold = int (*)(int);
int asRead(int v)
{
    return v;
} // a ruled field applies its own rule

template <typename T> struct Held {
    T &value;
    Hold hold;
};
template <typename T> Held<T> held(T &value, Hold hold = asRead)
{
    return {value, hold};
}

int holdSpacing(int v)
{
    return clampTo(v, kNameSpacingMin, kNameSpacingMax);
}
int holdCentre(int v)
{
    return clampTo(v, kCenterModeMin, kCenterModeMax);
}
int holdItemSpacing(int v)
{
    return clampTo(v, kItemSpacingMin, kItemSpacingMax);
}
int holdCopies(int v)
{
    return clampTo(v, kCopiesMin, kCopiesMax);
}
int holdFit(int v)
{
    return clampTo(v, 0, 1);
}

// The lines of a record after the version line, in their order, once for the
// reader and the writer: `io` is a RecordReader or a RecordWriter, `d` the
// design (const for the writer). Line forms: number (" 25 "), digits ("25"),
// flag (number 1/0), boolean ("True"/"False"), text (the whole line),
// encoded (a multi-line text in line encoding), quoted (a text in double
// quotes), list (integers separated by commas).
template <typename Io, typename Design> void walkRecord(Io &io, Design &d)
{
    io.number(held(d.addressOffsetY, clampOffset));
    io.number(held(d.companyOffsetY, clampOffset));
    io.number(held(d.titleOffsetY, clampOffset));
    io.number(held(d.namesOffsetY, clampOffset));
    io.inscriptionChosen(d);
    io.number(held(d.omoteSize));
    io.flag(d.omoteAutoSize);
    io.flag(d.nameAutoSize);
    io.names(d.names);
    io.digits(held(d.nameSize, clampSize));
    io.text(d.address);
    io.digits(held(d.addressSize, clampSize));
    io.text(d.company);
    io.digits(held(d.companySize, clampSize));
    io.text(d.title);
    io.digits(held(d.titleSize, clampSize));
    io.boolean(d.titleBeside);
    io.digits(held(d.copies, holdCopies));
    io.recentSlots(d);
    io.encoded(d.omoteText);
    io.quoted(d.currentPaper.name);
    io.quoted(d.currentPaper.maker);
    io.number(held(d.omoteOffsetY, clampOffset));
    io.furiganaSize(held(d.furiSize, clampSize));
    for (auto &reading : d.furigana)
        io.quoted(reading);
    io.encoded(d.soeText);
    io.number(held(d.soeOffsetX, clampOffset));
    io.number(held(d.soeOffsetY, clampOffset));
    io.digits(held(d.soeSize, clampSize));
    io.flag(d.soeAutoSize);
    io.number(held(d.soeHorizontal, validChoice));
    io.number(held(d.nameSpacing, holdSpacing));
    io.number(held(d.centerMode, holdCentre));
    io.number(held(d.itemSpacing, holdItemSpacing));
    for (size_t i = 0; i < kFreeTexts; ++i) {
        io.text(d.textFree[i]);
        io.number(held(d.sizeFree[i], clampSize));
        io.direction(d.freeDir[i]);
        io.number(held(d.freeOffsetX[i], clampOffset));
        io.number(held(d.freeOffsetY[i], clampOffset));
    }
    io.text(d.designPrinter); // the printer layer selects it afterwards

    auto style = [&d](size_t i) -> auto &
    {
        return d.style(kListOrder[i]);
    };
    // Width steps and inks: a list shorter than 8 is not taken.
    io.list(8, kAnyCount, held(style(0).aspect, validAspect), held(style(1).aspect, validAspect),
        held(style(2).aspect, validAspect), held(style(3).aspect, validAspect),
        held(style(4).aspect, validAspect), held(style(5).aspect, validAspect),
        held(style(6).aspect, validAspect), held(style(7).aspect, validAspect));
    io.pictureList(d);
    io.list(8, kAnyCount, held(style(0).colorIndex, validColour),
        held(style(1).colorIndex, validColour), held(style(2).colorIndex, validColour),
        held(style(3).colorIndex, validColour), held(style(4).colorIndex, validColour),
        held(style(5).colorIndex, validColour), held(style(6).colorIndex, validColour),
        held(style(7).colorIndex, validColour), held(style(8).colorIndex, validColour));
    io.photoFile(d);
    io.text(d.musubiFile);
    io.text(d.bkgdFile);
    io.text(d.templateFile);
    if (!io.goesOnPastLine64(d))
        return;

    for (TextElement e : kFaceOrder)
        io.face(d.style(e).fontName);
    io.list(2, kAnyCount, held(d.savedDpiX, validDpi), held(d.savedDpiY, validDpi));
    io.text(d.logoFile);
    io.list(3, 3, held(d.logoX, clampOffset), held(d.logoY, clampOffset), held(d.logoSize));
    io.list(
        3, 3, held(d.free2Size), held(style(8).aspect, validAspect), held(d.free2Dir, validChoice));
    for (size_t i = 0; i < 6; ++i)
        io.text(d.free2Str[i]);
    for (auto *xy : {&d.free2X, &d.free2Y}) {
        auto &v = *xy;
        io.list(0, kAnyCount, held(v[0], clampOffset), held(v[1], clampOffset),
            held(v[2], clampOffset), held(v[3], clampOffset), held(v[4], clampOffset),
            held(v[5], clampOffset), held(v[6], clampOffset), held(v[7], clampOffset));
    }
    io.face(d.style(TextElement::Free2).fontName);
    io.text(d.free2Str[6]);
    io.text(d.free2Str[7]);
    io.text(d.frameFile);
    io.lastNumber(held(d.fitNames, holdFit));
    io.reserved(kDesignRecordLines - 89);
}

class RecordReader {
public:
    RecordReader(RecordLines &in, const DesignReadContext &context, int version)
        : in_(in)
        , context_(context)
        , version_(version)
    {
    }

    bool photoChecked() const { return photoChecked_; }

    template <typename T> void number(Held<T> f) { f.value = f.hold(in_.number()); }
    template <typename T> void digits(Held<T> f) { number(f); }
    template <typename T> void lastNumber(Held<T> f) { f.value = f.hold(in_.numberOrEmpty()); }
    void flag(bool &target) { target = in_.number() == 1; }
    void boolean(bool &target) { target = in_.boolean(); }
    void text(QString &target) { target = in_.text(); }
    void encoded(QString &target) { target = in_.encoded(); }
    void quoted(QString &target) { target = in_.quoted(); }
    // A face line left empty keeps the default face.
    void face(QString &target)
    {
        const QString face = in_.text();
        if (!face.isEmpty())
            target = face;
    }
    void reserved(int count) { in_.skip(count); }

    // -1: no direction chosen, the current one stays; so does anything else
    // that is not a direction.
    void direction(int &target)
    {
        const int dir = in_.number();
        if (dir == 0 || dir == 1)
            target = dir;
    }

    // A list of at least `fewest` and at most `most` items fills as many of
    // the targets as it holds; another list leaves them all.
    template <typename... T> void list(size_t fewest, size_t most, Held<T>... targets)
    {
        const std::vector<int> items = in_.list();
        if (items.size() < fewest || items.size() > most)
            return;
        size_t i = 0;
        ((i < items.size() ? (targets.value = targets.hold(items[i++]), 0) : 0), ...);
    }

    // Line 6: an inscription (recent button 0 for the moment) or "印刷しない".
    void inscriptionChosen(SheetDesign &d)
    {
        if (in_.number() != 0)
            d.chooseRecentInscription(0, context_.recentInscriptions.value(0));
        else
            d.chooseNoInscription();
    }

    // Version 1 holds family and given name of three names.
    void names(std::array<QString, kNameLines> &names)
    {
        if (version_ != 1) {
            for (QString &name : names)
                name = in_.text();
            return;
        }
        for (size_t i = 0; i < 3; ++i) {
            const QString family = in_.text();
            const QString given = in_.text();
            names[i] = family + u' ' + given;
        }
        for (size_t i = 3; i < kNameLines; ++i)
            names[i].clear();
    }

    // Version 1 wrote a furigana size it never used.
    void furiganaSize(Held<int> f)
    {
        if (version_ == 1)
            in_.skip(1);
        else
            number(f);
    }

    // Lines 25, 26: the recent buttons; other values keep the selection.
    void recentSlots(SheetDesign &d)
    {
        const int paperSlot = in_.number();
        if (paperSlot >= 0 && paperSlot < kRecentSlots)
            d.chooseRecentPaper(paperSlot, context_.recentPapers[static_cast<size_t>(paperSlot)]);
        const int omoteSlot = in_.number();
        if (omoteSlot >= 0 && omoteSlot < kRecentSlots)
            d.chooseRecentInscription(omoteSlot, context_.recentInscriptions.value(omoteSlot));
    }

    // Line 59 by its number of items: 4 the photo, 7 also the template, 9
    // also brightness and template aspect, 10 also the photo size base.
    void pictureList(SheetDesign &d)
    {
        const std::vector<int> photo = in_.list();
        const size_t n = photo.size();
        if (n < 4) {
            d.pictureFlags = 0;
            d.photoSize = kUseDefault;
            return;
        }
        d.pictureFlags = validFlags(photo[0]);
        d.photoX = clampOffset(photo[1]);
        d.photoY = clampOffset(photo[2]);
        d.photoSize = photo[3];
        if (n < 7) {
            // No template values: the photo stands without one.
            d.pictureFlags &= ~kTemplateOn;
            d.templateSize = kUseDefault;
            return;
        }
        d.templateX = clampOffset(photo[4]);
        d.templateY = clampOffset(photo[5]);
        d.templateSize = photo[6];
        if (n < 9)
            return;
        d.photoBright = photo[7];
        d.templateAsp = photo[8];
        const int base = n >= 10 ? photo[9] : 0;
        d.photoSizeBase = base < kPhotoSizeBaseMin || base > kPhotoSizeBaseMax ? 0 : base;
    }

    void photoFile(SheetDesign &d)
    {
        d.photoFile = in_.text();
        if (!photoLoads(context_, d.photoFile)) {
            d.pictureFlags &= ~kPhotoOn;
            d.photoFile.clear();
        }
        photoChecked_ = true;
    }

    // Versions 1 and 2 end after line 64. The faces come after it; a record
    // without them gives every text its default face.
    bool goesOnPastLine64(SheetDesign &d)
    {
        d.applyDefaultFaces(context_.defaultFaces);
        return version_ >= 3;
    }

private:
    RecordLines &in_;
    const DesignReadContext &context_;
    int version_;
    bool photoChecked_ = false;
};

class RecordWriter {
public:
    explicit RecordWriter(TextFileWriter &out)
        : out_(out)
    {
    }

    template <typename T> void number(Held<T> f) { out_.numberLine(static_cast<int>(f.value)); }
    template <typename T> void digits(Held<T> f)
    {
        out_.rawLine(QString::number(static_cast<int>(f.value)));
    }
    template <typename T> void lastNumber(Held<T> f) { number(f); }
    void flag(bool on) { out_.numberLine(on ? 1 : 0); }
    void boolean(bool on) { out_.rawLine(on ? kTrue : kFalse); }
    void text(const QString &s) { out_.rawLine(oneLine(s)); }
    void encoded(const QString &s) { out_.rawLine(encodeLine(s)); }
    void quoted(const QString &s) { out_.quotedLine({oneLine(s)}); }
    void face(const QString &s) { text(s); }
    void reserved(int count)
    {
        for (int i = 0; i < count; ++i)
            out_.emptyLine();
    }
    void direction(int dir) { out_.numberLine(dir); }

    template <typename... T> void list(size_t, size_t, Held<T>... items)
    {
        out_.rawLine(joinList({static_cast<int>(items.value)...}));
    }

    void inscriptionChosen(const SheetDesign &d) { flag(d.hasOmote); }
    void names(const std::array<QString, kNameLines> &names)
    {
        for (const QString &name : names)
            text(name);
    }
    void furiganaSize(Held<const int> f) { digits(f); }
    void recentSlots(const SheetDesign &d)
    {
        out_.numberLine(d.paperSlot);
        out_.numberLine(d.omoteSlot);
    }
    void pictureList(const SheetDesign &d)
    {
        out_.rawLine(joinList({d.pictureFlags, d.photoX, d.photoY, d.photoSize, d.templateX,
            d.templateY, d.templateSize, d.photoBright, d.templateAsp, d.photoSizeBase}));
    }
    void photoFile(const SheetDesign &d) { text(d.photoFile); }
    bool goesOnPastLine64(const SheetDesign &) { return true; }

private:
    TextFileWriter &out_;
};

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

DesignReadResult readDesign(
    TextFileReader &file, SheetDesign &design, const DesignReadContext &context)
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

    RecordReader reader(in, context, result.version);
    try {
        walkRecord(reader, design);
    } catch (const RecordDamaged &e) {
        result.status = DesignReadStatus::Damaged;
        result.damagedLine = e.line;
        in.skipTo(result.version == 3 ? kDesignRecordLines : kOldDesignRecordLines);
    } catch (const RecordEnded &e) {
        result.status = DesignReadStatus::Damaged;
        result.damagedLine = e.line;
    }
    if (!reader.photoChecked()) // the record stopped before its photo: there is none
        design.pictureFlags &= ~kPhotoOn;
    return result;
}

void writeDesign(TextFileWriter &out, const SheetDesign &d)
{
    out.numberLine(kDesignRecordVersion);
    RecordWriter writer(out);
    walkRecord(writer, d);
}

} // namespace yk::design
