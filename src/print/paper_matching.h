#pragma once
// Which of a printer's papers a noshi paper is printed on: the paper's own
// size when the printer lists it (within a millimetre), else the smallest
// standard sheet that holds it.

#include "platform/printer_device.h"

#include <QList>

namespace yk::print {

// The codes of the sizes whose number differs from printer to printer; 0
// when the printer has no such paper.
struct StandardPaperCodes {
    int a5 = 0; // 148 x 210
    int a3Nobi = 0; // 329 x 483
    int b3 = 0; // 364 x 514
    int a2 = 0; // 420 x 594
    bool operator==(const StandardPaperCodes &) const = default;
};

// Looks the four sizes up in the printer's list, by whole millimetres; a later
// entry of the same size replaces an earlier one.
StandardPaperCodes findStandardPaperCodes(const QList<platform::PaperEntry> &papers);

// The first paper within 1.0 mm of width x length (mm, portrait); 0 for none.
int findPaperCodeBySize(const QList<platform::PaperEntry> &papers, int widthMm, int lengthMm);

enum class PaperFit {
    Exact, // the printer's paper is the paper's own size
    Enclosing, // the paper lies on a larger standard sheet
};

struct PaperChoice {
    int code = 0;
    PaperFit fit = PaperFit::Enclosing;
    bool operator==(const PaperChoice &) const = default;
};

// The printer paper for a paper of sides longerMm >= shorterMm.
PaperChoice choosePaperCode(const QList<platform::PaperEntry> &papers,
    const StandardPaperCodes &standard, int longerMm, int shorterMm);

} // namespace yk::print
