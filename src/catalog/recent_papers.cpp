/*
 * Keeps the four recent papers of paper.his as PaperDef copies. load reads them from either
 * layout, or falls back to the catalogue's first four slots. fileBytes and save write them one
 * field per line, and pushCurrent and promote reorder them through bringToFront. Because load
 * reads through PaperFieldReader, a short file leaves the remaining fields of each entry as they
 * were.
 */
#include "catalog/recent_papers.h"

#include "catalog/paper_catalogue.h"
#include "catalog/paper_field_reader.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"

namespace yk::catalog {

namespace {

const QString kHeader = QStringLiteral("## PPHIST V3 ##");

// Blanks (U+0020) only, like the empty-slot rule: a full-width blank is text.
QString trimBlanks(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

} // namespace

void RecentPapers::load(const QString &path, const PaperCatalogue &catalogue)
{
    std::optional<platform::TextFileReader> file = platform::TextFileReader::open(path);
    if (!file) {
        for (int k = 0; k < kCount; ++k)
            entries_[static_cast<size_t>(k)] = catalogue.at(k);
        return;
    }

    // A missing first line compares unequal to the header, so an empty file is taken for the older
    // layout.
    const bool v3 = file->readLine() == kHeader;
    // Rewinding lets the older layout's first line be read as the first entry's name.
    if (!v3)
        file->rewind();

    PaperFieldReader in(*file);
    // Fields come in PaperDef order, unlike PAPER.SDT, where Height and Width come right after
    // Maker.
    for (PaperDef &p : entries_) {
        in.text(p.name);
        in.text(p.maker);
        in.number(p.guideType);
        in.number(p.reserved1);
        in.number(p.reserved2);
        in.number(p.slopeWidth);
        in.number(p.slopeDrop);
        in.number(p.width);
        in.number(p.height);
        in.number(p.centreOffset);
        in.number(p.flags);
        in.text(p.backgroundFile);
        if (v3) {
            in.text(p.mizuhikiFile);
            in.text(p.printerName);
        } else {
            // The older layout has no associations: an entry must not keep
            // those of whatever paper stood in its place before.
            p.mizuhikiFile.clear();
            p.printerName.clear();
        }
    }
}

QByteArray RecentPapers::fileBytes(Layout layout) const
{
    platform::TextFileWriter w;
    if (layout == Layout::V3)
        w.rawLine(kHeader);
    for (const PaperDef &p : entries_) {
        // Each field gets its own quoted line, so the older layout comes to 4 × 12 = 48 lines, as
        // the built-in paper.his has.
        for (const platform::Field &f : std::initializer_list<platform::Field> {p.name, p.maker,
                 p.guideType, p.reserved1, p.reserved2, p.slopeWidth, p.slopeDrop, p.width,
                 p.height, p.centreOffset, p.flags, p.backgroundFile})
            w.quotedLine({f});
        if (layout == Layout::V3) {
            w.quotedLine({p.mizuhikiFile});
            w.quotedLine({p.printerName});
        }
    }
    return w.bytes();
}

bool RecentPapers::save(const QString &path, QString *error) const
{
    // save always writes the V3 layout, whichever layout was read.
    return platform::replaceStoreFile(path, fileBytes(), error);
}

void RecentPapers::bringToFront(int k, const PaperDef &p)
{
    const PaperDef copy = p; // p may be one of the entries that move
    for (int i = k; i > 0; --i)
        entries_[static_cast<size_t>(i)] = entries_[static_cast<size_t>(i - 1)];
    entries_[0] = copy;
}

void RecentPapers::pushCurrent(const PaperDef &current)
{
    // Name and maker are joined before trimming, so one non-blank part is enough; a full-width
    // blank counts as text.
    if (trimBlanks(current.name + current.maker).isEmpty())
        return;
    // Without a match k stays 3 and the last entry is overwritten. Example: entries A B C D,
    // pushing C gives C A B D; pushing E gives E A B C.
    int k = kCount - 1;
    for (int i = 0; i < kCount; ++i) {
        const PaperDef &e = entries_[static_cast<size_t>(i)];
        // Only name and maker are compared; the other fields of the found entry are replaced by
        // those of current.
        if (e.maker == current.maker && e.name == current.name) {
            k = i;
            break;
        }
    }
    bringToFront(k, current);
}

void RecentPapers::promote(int k)
{
    if (k < 1 || k >= kCount)
        return;
    bringToFront(k, entries_[static_cast<size_t>(k)]);
}

QString RecentPapers::caption(int k) const
{
    const PaperDef &p = at(k);
    // The blank is there even when the maker is empty, so such a caption begins with a blank.
    return p.maker + u' ' + p.name;
}

} // namespace yk::catalog
