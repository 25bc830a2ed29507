#pragma once
// The shop's catalogue of pre-cut papers (PAPER.SDT): 300 slots, empty ones
// anywhere, in the order the operator sees them.

#include "catalog/paper_def.h"
#include "core/messages.h"
#include "core/outcome.h"

#include <array>
#include <optional>

namespace yk::catalog {

class PaperCatalogue {
public:
    static constexpr int kSlots = 300;

    // Reads PAPER.SDT. A missing file gives an empty catalogue; a damaged
    // header is reported and ends the program (EndProgram, nothing written).
    core::Outcome load(const QString &path, core::Messages &messages);
    // Recomputes the count and writes the file whole.
    bool save(const QString &path);

    const PaperDef &at(int i) const { return slots_[static_cast<size_t>(i)]; }
    PaperDef &at(int i) { return slots_[static_cast<size_t>(i)]; }
    // One more than the index of the last non-empty slot, as last computed.
    int count() const { return count_; }
    void recount();

    bool isEmpty(int i) const { return at(i).isEmpty(); }
    std::optional<int> firstEmpty() const;
    QString displayText(int i) const;
    void clear(int i);
    void insertBefore(int i);
    void remove(int i);
    void swap(int i, int j);
    void copyTo(int i, int j);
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
    std::array<PaperDef, kSlots> slots_{};
    int count_ = 0;
};

} // namespace yk::catalog
