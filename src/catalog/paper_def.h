#pragma once
// One pre-cut noshi paper of the shop's catalogue.

#include <QString>

#include <cstdint>

namespace yk::catalog {

struct PaperDef {
    QString name;
    QString maker;
    int16_t guideType = 0; // guide shape 1..4 (paper editor entries get 1)
    int16_t reserved1 = 0; // passed through unchanged
    int16_t reserved2 = 0;
    int16_t slopeWidth = 0; // mm from the centre line over which a block is lowered; 0 = off
    int16_t slopeDrop = 0; // mm, largest lowering
    int16_t width = 0; // mm (横)
    int16_t height = 0; // mm (縦)
    int16_t centreOffset = 0; // mm, negative to the left
    int16_t flags = 0; // bit 0: right-guide reminder; bit 1: shop name may be printed
    QString backgroundFile; // in the Bkgd folder, "" for none
    QString mizuhikiFile; // in the Musubi folder, "" for none
    QString printerName; // printer to switch to, "" for none

    static constexpr int16_t kFlagRightGuide = 1;
    static constexpr int16_t kFlagShopName = 2;

    // A slot whose name is empty or blanks (U+0020) only is an empty slot.
    bool isEmpty() const
    {
        for (QChar c : name)
            if (c != u' ')
                return false;
        return true;
    }

    bool operator==(const PaperDef &) const = default;
};

} // namespace yk::catalog
