#pragma once
// The four papers used most recently (paper.his), index 0 the most recent.
// They are copies: editing the catalogue later does not change them.
//
// paper.his, as written: the line "## PPHIST V3 ##", then for each entry
// fourteen quoted-field lines of one field each, in PaperDef field order
// (Name, Maker, GuideType, Reserved1, Reserved2, SlopeWidth, SlopeDrop,
// Width, Height, CentreOffset, Flags, BackgroundFile, MizuhikiFile,
// PrinterName): 57 lines. The older layout has no header line and twelve
// fields per entry (Name through BackgroundFile).

#include "catalog/paper_def.h"

#include <QByteArray>

#include <array>

namespace yk::catalog {

class PaperCatalogue;

class RecentPapers {
public:
    static constexpr int kCount = 4;
    static inline const QString kFileName = QStringLiteral("paper.his");

    enum class Layout {
        V3, // with header, fourteen fields per entry
        WithoutHeader, // the older layout, twelve fields per entry
    };

    // Reads paper.his (version 3 or the older layout without header); when
    // the file cannot be opened, the entries become catalogue slots 0..3.
    // A field that cannot be read leaves its entry's value as it was; the
    // older layout leaves the mizuhiki and printer of every entry empty.
    void load(const QString &path, const PaperCatalogue &catalogue);
    bool save(const QString &path, QString *error = nullptr) const;
    QByteArray fileBytes(Layout layout = Layout::V3) const;

    const PaperDef &at(int k) const { return entries_[static_cast<size_t>(k)]; }
    PaperDef &at(int k) { return entries_[static_cast<size_t>(k)]; }
    const std::array<PaperDef, kCount> &entries() const { return entries_; }

    // Brings the given paper to the front (nothing when name + maker trim to
    // nothing). An entry with the same name and maker leaves its place; the
    // entries before it move one place down. Otherwise entry 3 is dropped.
    void pushCurrent(const PaperDef &current);
    // Moves entry k (1..3) to the front, the entries before it moving one
    // place down; 0 (or any other value) changes nothing.
    void promote(int k);
    // The caption of paper button k: maker, one blank, name.
    QString caption(int k) const;

private:
    // Entries 0..k-1 move one place down over entry k; entry 0 becomes p.
    void bringToFront(int k, const PaperDef &p);

    std::array<PaperDef, kCount> entries_ {};
};

} // namespace yk::catalog
