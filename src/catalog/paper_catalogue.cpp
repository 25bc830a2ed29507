#include "catalog/paper_catalogue.h"

#include "catalog/paper_field_reader.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"

#include <algorithm>

namespace yk::catalog {

namespace {

const QString kHeaderV1 = QStringLiteral("熨斗紙印刷用紙データ");
const QString kHeaderV2 = QStringLiteral("熨斗紙印刷用紙データ V2");
const QString kHeaderV3 = QStringLiteral("熨斗紙印刷用紙データ V3");

int versionOf(const std::optional<QString> &header)
{
    if (!header)
        return 0;
    if (*header == kHeaderV1)
        return 1;
    if (*header == kHeaderV2)
        return 2;
    if (*header == kHeaderV3)
        return 3;
    return 0;
}

void readRecord(PaperFieldReader &in, int version, PaperDef &p)
{
    in.text(p.name);
    in.text(p.maker);
    in.number(p.height);
    in.number(p.width);
    in.number(p.guideType);
    in.number(p.reserved2);
    in.number(p.reserved1);
    in.number(p.slopeDrop);
    in.number(p.slopeWidth);
    if (version >= 2) {
        in.number(p.centreOffset);
        in.number(p.flags);
        in.text(p.backgroundFile);
    }
    if (version >= 3) {
        in.text(p.mizuhikiFile);
        in.text(p.printerName);
    }
}

} // namespace

core::Outcome PaperCatalogue::load(const QString &path, core::Messages &messages)
{
    slots_.fill(PaperDef {});
    count_ = 0;

    platform::FileCheck check;
    std::optional<platform::TextFileReader> file = platform::TextFileReader::open(path, &check);
    if (!file && check.state == platform::FileState::Absent)
        return core::Outcome::Continue;
    if (!file) {
        // There but unreadable: starting with an empty catalogue would lose
        // every paper at the next save.
        messages.tell(QStringLiteral("用紙データファイル [") + kFileName
                + QStringLiteral("] を読めません。\n") + check.reason,
            QStringLiteral("ファイル異常"), core::MessageIcon::Error);
        return core::Outcome::EndProgram;
    }
    if (file->firstUndecodableLine() > 0)
        messages.tell(platform::undecodableFileMessage(kFileName, file->firstUndecodableLine()),
            platform::undecodableFileTitle(), core::MessageIcon::Warning);

    const int version = versionOf(file->readLine());
    if (version == 0) {
        messages.tell(QStringLiteral("用紙データファイル [") + kFileName
                + QStringLiteral("] が壊れています。"),
            QStringLiteral("ファイル異常"), core::MessageIcon::Error);
        return core::Outcome::EndProgram;
    }

    PaperFieldReader in(*file);
    // A count that is not a number says nothing about the records behind
    // it: they are read up to the end of the file, so that the next save
    // does not throw away papers that are still there.
    const bool countKnown = !file->atEnd();
    std::optional<long long> announced = file->readNumber();
    bool damaged = !countKnown || !announced;
    int limit = announced ? static_cast<int>(std::clamp<long long>(*announced, 0, kSlots)) : kSlots;
    if (announced && *announced > kSlots) {
        // The message tells what happens: the first 300 are read. A box that
        // could end the program here would leave a shop without its papers
        // for a file that is merely long (and no one can answer it in a run
        // without a window).
        messages.tell(QStringLiteral("用紙データが多すぎます。可能な範囲を読み込みます。"),
            QStringLiteral("用紙データ読み込み"), core::MessageIcon::Information);
    }

    int read = 0;
    for (; read < limit; ++read) {
        if (!announced && in.atEnd())
            break;
        readRecord(in, version, slots_[static_cast<size_t>(read)]);
        if (in.ended())
            break;
    }
    if (announced)
        count_ = limit;
    else
        recount();
    damaged = damaged || in.ended() || in.damaged();

    if (damaged) {
        // What could be read is kept; the rest of the table stays empty.
        messages.tell(QStringLiteral("用紙データファイル [") + kFileName
                + QStringLiteral("] の一部が読めませんでした。読めた範囲を使います。"),
            QStringLiteral("ファイル異常"), core::MessageIcon::Warning);
    }
    return core::Outcome::Continue;
}

QByteArray PaperCatalogue::fileBytes() const
{
    const int n = lastUsedCount();
    platform::TextFileWriter w;
    w.rawLine(kHeaderV3);
    w.numberLine(n);
    for (int i = 0; i < n; ++i) {
        const PaperDef &p = at(i);
        w.quotedLine({p.name, p.maker, p.height, p.width, p.guideType, p.reserved2, p.reserved1,
            p.slopeDrop, p.slopeWidth, p.centreOffset, p.flags, p.backgroundFile});
        w.quotedLine({p.mizuhikiFile});
        w.quotedLine({p.printerName});
    }
    return w.bytes();
}

bool PaperCatalogue::save(const QString &path, QString *error)
{
    recount();
    return platform::replaceStoreFile(path, fileBytes(), error);
}

int PaperCatalogue::lastUsedCount() const
{
    for (int i = kSlots - 1; i >= 0; --i)
        if (!isEmpty(i))
            return i + 1;
    return 0;
}

void PaperCatalogue::recount()
{
    count_ = lastUsedCount();
}

std::optional<int> PaperCatalogue::firstEmpty() const
{
    for (int i = 0; i < kSlots; ++i)
        if (isEmpty(i))
            return i;
    return std::nullopt;
}

QString PaperCatalogue::displayText(int i) const
{
    if (!validIndex(i) || isEmpty(i))
        return QString();
    return at(i).maker + QStringLiteral("  ") + at(i).name;
}

void PaperCatalogue::clear(int i)
{
    if (!validIndex(i))
        return;
    at(i) = PaperDef {};
    recount();
}

void PaperCatalogue::insertBefore(int i)
{
    if (!validIndex(i))
        return;
    std::move_backward(slots_.begin() + i, slots_.end() - 1, slots_.end());
    at(i) = PaperDef {};
    recount();
}

void PaperCatalogue::remove(int i)
{
    if (!validIndex(i))
        return;
    std::move(slots_.begin() + i + 1, slots_.end(), slots_.begin() + i);
    at(kSlots - 1) = PaperDef {};
    recount();
}

void PaperCatalogue::swap(int i, int j)
{
    if (!validIndex(i) || !validIndex(j))
        return;
    std::swap(at(i), at(j));
    recount();
}

void PaperCatalogue::copyTo(int i, int j)
{
    if (!validIndex(i) || !validIndex(j))
        return;
    at(j) = at(i);
    at(j).name += QStringLiteral(" のコピー");
    recount();
}

} // namespace yk::catalog
