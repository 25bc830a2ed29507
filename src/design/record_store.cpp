/*
 * Splits a store's bytes into line offsets without copying them. The lines are then walked as
 * entries made of framing lines plus one design record, sized by its version. copyEntry writes an
 * entry back out byte for byte, except for its version line. A StoreWalker holds a reference to
 * its StoreLines, which must outlive it. numberOf and commaItem parse the header and flag lines.
 */
#include "design/record_store.h"

#include "design/design_record.h"

#include <cstring>

namespace yk::design {

StoreLines::StoreLines(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    const char *data = bytes_.constData();
    const qsizetype size = bytes_.size();
    // A record is about a hundred short lines; reserve for the common case.
    starts_.reserve(size / 12 + 1);
    ends_.reserve(size / 12 + 1);
    qsizetype at = 0;
    while (at < size) {
        qsizetype end = at;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        starts_.append(at);
        ends_.append(end);
        // CR LF is one line end, and a bare CR or LF ends a line on its own. So "a\r\rb" gives
        // "a", "" and "b", and a final line end adds no empty line.
        if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
            at = end + 2;
        else
            at = end + 1;
    }
}

QByteArrayView StoreLines::line(int i) const
{
    return QByteArrayView(bytes_.constData() + starts_[i], ends_[i] - starts_[i]);
}

std::optional<int> numberOf(QByteArrayView text)
{
    const QByteArrayView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QByteArrayView commaItem(QByteArrayView line, int index)
{
    qsizetype start = 0;
    for (int i = 0; i < index; ++i) {
        const qsizetype comma = line.indexOf(',', start);
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    const qsizetype comma = line.indexOf(',', start);
    // An item index past the last comma yields an empty view.
    return line.sliced(start, (comma < 0 ? line.size() : comma) - start);
}

int commaItemCount(QByteArrayView line)
{
    // An empty line counts as one item.
    return int(line.count(',')) + 1;
}

std::optional<StoredEntry> StoreWalker::next()
{
    if (at_ >= lines_.count())
        return std::nullopt;
    StoredEntry e;
    e.firstLine = at_;
    // Framing lines are clipped at the end of the file; an entry clipped this way gets
    // linesPresent 0 below.
    e.framingLines = std::min(framing_, lines_.count() - at_);
    const int recordStart = at_ + e.framingLines;
    if (recordStart < lines_.count())
        e.version = numberOf(lines_.line(recordStart));
    // A missing or non-numeric version gives the 64-line length of an old record.
    e.recordLines = e.version == kDesignRecordVersion ? kDesignRecordLines : kOldDesignRecordLines;
    e.linesPresent = std::min(e.recordLines, lines_.count() - recordStart);
    if (e.framingLines < framing_)
        e.linesPresent = 0;
    // The walk advances only over lines the file holds, so a short last entry ends it.
    at_ = e.endLine();
    return e;
}

void copyEntry(const StoreLines &lines, const StoredEntry &entry, QByteArray &out)
{
    auto put = [&out](QByteArrayView line) {
        out.append(line.data(), line.size());
        out.append("\r\n", 2);
    };
    for (int i = 0; i < entry.framingLines; ++i)
        put(lines.line(entry.firstLine + i));
    if (entry.linesPresent == 0)
        return;
    if (entry.version) {
        const int v = *entry.version;
        // A parsed version is written back between blanks: 3 becomes " 3 " and -1 becomes "-1 ". A
        // version that was not parsed is copied as it stands.
        put((v < 0 ? QByteArray::number(v) : ' ' + QByteArray::number(v)) + ' ');
    } else
        put(lines.line(entry.recordLine(1)));
    for (int n = 2; n <= entry.linesPresent; ++n)
        put(lines.line(entry.recordLine(n)));
}

} // namespace yk::design
