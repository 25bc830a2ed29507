#pragma once
// The four papers used most recently (paper.his), index 0 the most recent.
// They are copies: editing the catalogue later does not change them.

#include "catalog/paper_def.h"

#include <array>

namespace yk::catalog {

class PaperCatalogue;

class RecentPapers {
public:
    static constexpr int kCount = 4;

    // Reads paper.his (version 3 or the older layout without header); when
    // the file cannot be opened, the entries become catalogue slots 0..3.
    void load(const QString &path, const PaperCatalogue &catalogue);
    bool save(const QString &path) const;

    const PaperDef &at(int k) const { return entries_[static_cast<size_t>(k)]; }
    PaperDef &at(int k) { return entries_[static_cast<size_t>(k)]; }
    const std::array<PaperDef, kCount> &entries() const { return entries_; }

    // Brings the given paper to the front (nothing when name + maker trim to
    // nothing).
    void pushCurrent(const PaperDef &current);
    // Moves entry k (1..3) to the front; 0 changes nothing.
    void promote(int k);
    // The caption of paper button k: maker, one blank, name.
    QString caption(int k) const;

private:
    std::array<PaperDef, kCount> entries_{};
};

} // namespace yk::catalog
