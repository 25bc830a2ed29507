/*
 * Turns a paper size in millimetres into a printer paper code. It tries a paper the printer lists
 * within a millimetre, then a fixed table of standard sizes, and failing both the smallest listed
 * standard sheet that encloses the paper. A5, A3 Nobi, B3 and A2 take their codes from the
 * printer's list; a zero there means the printer lacks that sheet, and the size is passed over.
 */
#include "print/paper_matching.h"

#include "core/numeric.h"

#include <cstdlib>

namespace yk::print {

using platform::PaperEntry;
namespace code = platform::paper_code;

StandardPaperCodes findStandardPaperCodes(const QList<PaperEntry> &papers)
{
    StandardPaperCodes s;
    for (const PaperEntry &p : papers) {
        // Sizes are compared in whole millimetres after rounding, so 2099 tenths counts as 210;
        // when two entries round alike, the later one's code is kept.
        const int w = core::roundInt(p.widthTenthMm / 10.0);
        const int l = core::roundInt(p.lengthTenthMm / 10.0);
        if (w == 148 && l == 210)
            s.a5 = p.code;
        else if (w == 329 && l == 483)
            s.a3Nobi = p.code;
        else if (w == 364 && l == 514)
            s.b3 = p.code;
        else if (w == 420 && l == 594)
            s.a2 = p.code;
    }
    return s;
}

int findPaperCodeBySize(const QList<PaperEntry> &papers, int widthMm, int lengthMm)
{
    // Width must match the shorter side and length the longer, each within 10 tenths (1 mm); the
    // first match wins, and 0 means none.
    for (const PaperEntry &p : papers)
        if (std::abs(p.widthTenthMm - widthMm * 10) <= 10
            && std::abs(p.lengthTenthMm - lengthMm * 10) <= 10)
            return p.code;
    return 0;
}

PaperChoice choosePaperCode(const QList<PaperEntry> &papers, const StandardPaperCodes &standard,
    int longerMm, int shorterMm)
{
    const int L = longerMm;
    const int S = shorterMm;
    if (const int byDriver = findPaperCodeBySize(papers, S, L))
        return {byDriver, PaperFit::Exact};

    struct Fixed {
        int l, s, code;
    };
    const Fixed fixed[] = {
        {210, 148, standard.a5},
        {257, 182, code::kB5},
        {297, 210, code::kA4},
        {364, 257, code::kB4},
        {420, 297, code::kA3},
        {483, 329, standard.a3Nobi},
        {514, 364, standard.b3},
        {594, 420, standard.a2},
    };
    for (const Fixed &f : fixed)
        if (f.l == L && f.s == S && f.code != 0)
            return {f.code, PaperFit::Exact};

    // The largest sheet the printer has, then ever smaller ones that still
    // hold the paper.
    int c = standard.a2   ? standard.a2
        : standard.b3     ? standard.b3
        : standard.a3Nobi ? standard.a3Nobi
                          : code::kA3;
    if (L <= 514 && S <= 364 && standard.b3)
        c = standard.b3;
    if (L <= 483 && S <= 329 && standard.a3Nobi)
        c = standard.a3Nobi;
    // For 300 x 200, the tests pass through A3 and B4 but fail at A4 (297 long), so B4 is chosen
    // as Enclosing.
    if (L <= 420 && S <= 297)
        c = code::kA3;
    if (L <= 364 && S <= 257)
        c = code::kB4;
    if (L <= 297 && S <= 210)
        c = code::kA4;
    if (L <= 257 && S <= 182)
        c = code::kB5;
    if (L <= 210 && S <= 148 && standard.a5)
        c = standard.a5;
    return {c, PaperFit::Enclosing};
}

} // namespace yk::print
