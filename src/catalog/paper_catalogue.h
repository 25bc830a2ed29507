#pragma once
// The shop's catalogue of pre-cut papers (PAPER.SDT): 300 slots, empty ones
// anywhere, in the order the operator sees them.
//
// PAPER.SDT, as written (version 3):
//   "熨斗紙印刷用紙データ V3"
//   the count N as a printed number (" 45 ")
//   for each slot 0..N-1, empty slots included, three quoted-field lines:
//     Name, Maker, Height, Width, GuideType, Reserved2, Reserved1, SlopeDrop,
//     SlopeWidth, CentreOffset, Flags, BackgroundFile
//     MizuhikiFile
//     PrinterName
// Version 1 records stop after SlopeWidth, version 2 records after
// BackgroundFile; the reader takes fields by list-input rules, so it does not
// care how a record is spread over lines.

#include "catalog/paper_def.h"
#include "core/messages.h"
#include "core/outcome.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace yk::catalog {

class PaperCatalogue {
public:
    static constexpr int kSlots = 300;
    static inline const QString kFileName = QStringLiteral("PAPER.SDT");

    // Reads PAPER.SDT. A missing file gives an empty catalogue; a damaged
    // header is reported and ends the program (EndProgram, nothing written).
    // A file of more than 300 papers is reported and its first 300 read.
    core::Outcome load(const QString &path, core::Messages &messages);
    // Recomputes the count and writes the file whole. False (with the
    // reason in *error) when the file could not be written; the old file is
    // then left as it was.
    bool save(const QString &path, QString *error = nullptr);
    // The bytes save() writes, for the slots as they are now.
    QByteArray fileBytes() const;

    const PaperDef &at(int i) const { return slots_[static_cast<size_t>(i)]; }
    PaperDef &at(int i) { return slots_[static_cast<size_t>(i)]; }
    // One more than the index of the last non-empty slot, as last computed
    // (by load, save, recount and the table operations below). After editing
    // a slot through at(), call recount() before relying on it.
    int count() const { return count_; }
    void recount();

    bool isEmpty(int i) const { return at(i).isEmpty(); }
    std::optional<int> firstEmpty() const;
    // Maker, two blanks, name; "" for an empty slot.
    QString displayText(int i) const;
    // The table operations of the catalogue dialogs. An index outside
    // 0..299 changes nothing.
    void clear(int i);
    void insertBefore(int i); // slot 299's content is lost
    void remove(int i);
    void swap(int i, int j);
    void copyTo(int i, int j); // the copy's name gets " のコピー"
    // First slot among the first count() whose name and maker equal exactly.
    std::optional<int> find(const QString &name, const QString &maker) const
    {
        for (int i = 0; i < count_; ++i)
            if (slots_[static_cast<size_t>(i)].name == name
                && slots_[static_cast<size_t>(i)].maker == maker)
                return i;
        return std::nullopt;
    }

private:
    static bool validIndex(int i) { return i >= 0 && i < kSlots; }
    int lastUsedCount() const;

    std::array<PaperDef, kSlots> slots_ {};
    int count_ = 0;
};

} // namespace yk::catalog
