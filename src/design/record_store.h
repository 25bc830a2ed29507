#pragma once
// The stores of design records, read as lines of bytes: the print history
// NOSHI.HIS (one header line before each record) and the pattern store
// PATTERN.DAT (two lines before each record). The lines are never decoded:
// an entry that is copied keeps its bytes exactly, and a store of a thousand
// entries is walked in a few milliseconds.
//
// An entry is its framing lines followed by one design record, whose first
// line is the version: 96 lines for version 3, 64 for any other.

#include <QByteArray>
#include <QByteArrayView>
#include <QVector>

#include <optional>

namespace yk::design {

// The lines of a file's bytes; a CR LF, a bare LF or a bare CR ends a line.
class StoreLines {
public:
    explicit StoreLines(QByteArray bytes);

    int count() const { return int(starts_.size()); }
    // Line i (from 0) without its line end.
    QByteArrayView line(int i) const;
    // Where line i starts in the bytes; the size of the bytes for i = count().
    qsizetype lineStart(int i) const { return i < count() ? starts_[i] : bytes_.size(); }
    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    QVector<qsizetype> starts_;
    QVector<qsizetype> ends_;
};

struct StoredEntry {
    int firstLine = 0; // the entry's first framing line
    int framingLines = 0; // lines before the record
    int recordLines = 0; // the record's lines as its version asks (96 or 64)
    int linesPresent = 0; // the record's lines the file holds (at most recordLines)
    // The record's version; nullopt when the file ends before the version
    // line or the line holds no number.
    std::optional<int> version;

    // The file ends right after the framing lines.
    bool endsAfterFraming() const { return linesPresent == 0; }
    bool complete() const { return linesPresent == recordLines; }
    // A record the program can read back whole: complete, of version 2 or 3.
    bool sound() const { return complete() && version && (*version == 2 || *version == 3); }
    // The line after the entry.
    int endLine() const { return firstLine + framingLines + linesPresent; }
    // Record line n (from 1, as the record layout numbers them), as a line of
    // the store.
    int recordLine(int n) const { return firstLine + framingLines + n - 1; }
};

// Walks the entries of a store from its first line.
class StoreWalker {
public:
    StoreWalker(const StoreLines &lines, int framingLines)
        : lines_(lines)
        , framing_(framingLines)
    {
    }
    // The next entry; nullopt at the end of the file.
    std::optional<StoredEntry> next();
    // The line the next entry would start at.
    int position() const { return at_; }

private:
    const StoreLines &lines_;
    int framing_ = 1;
    int at_ = 0;
};

// A number by the list-input rules of the data files: blanks around it
// ignored; nullopt when the text holds none.
std::optional<int> numberOf(QByteArrayView text);

// Item `index` (from 0) of a comma-separated line, or an empty view.
QByteArrayView commaItem(QByteArrayView line, int index);
int commaItemCount(QByteArrayView line);

// Appends the entry to `out` as the stores copy one: the framing lines and
// every record line after the version unchanged, the version as a
// printed-number line, each line ended by CR LF.
void copyEntry(const StoreLines &lines, const StoredEntry &entry, QByteArray &out);

} // namespace yk::design
