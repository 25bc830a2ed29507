/*
 * Builds the paper catalogue and recent-papers list a new shop starts with, and the PAPER.SDT and
 * paper.his bytes made from them. defaultPaperCatalogue fills the slots kPapers names, derives
 * each guide shape from whether the slot is empty and recounts once at the end;
 * defaultRecentPapers fills RecentPapers from kRecent. The two byte functions only serialize those
 * results, the recent list without a header.
 */
#include "catalog/default_papers.h"

namespace yk::catalog {

namespace {

// The built-in catalogue, slot by slot. Every used slot has guide shape 1;
// reserved, slope and centre-offset fields are 0 and no picture or printer
// is associated. The blanks inside and at the end of some names and makers
// are part of the data.
struct PaperRow {
    // Catalogue index; slots 9 and 29 are listed with blank fields.
    int slot;
    const char16_t *name;
    const char16_t *maker;
    // kPapers gives height before width, kRecent width before height.
    int16_t height;
    int16_t width;
    int16_t flags;
};

// clang-format off
const PaperRow kPapers[] = {
    // {slot, name, maker, height, width, flags}
    { 0, u"B６判", u"", 128, 182, 0},
    { 1, u"Ａ５判", u"", 148, 210, 0},
    { 2, u"B５判", u"", 182, 257, 0},
    { 3, u"A４判", u"", 210, 297, 0},
    { 4, u"B４判", u"", 257, 364, 0},
    { 5, u"A３判", u"", 297, 420, 0},
    { 6, u"長反物判（327×540）", u"", 327, 540, 0},
    { 7, u"短冊   （270×55）", u"  ", 270, 55, 0},
    { 8, u"写真Ｌ判（127×89）", u"", 127, 89, 0},
    { 9, u"", u"", 0, 0, 0},
    {10, u"豆判４号", u"タカ印(京)  ", 75, 210, 0},
    {11, u"豆判５号", u"タカ印(京)  ", 105, 150, 0},
    {12, u"豆判６号", u"タカ印(京)  ", 90, 180, 0},
    {13, u"豆判７号", u"タカ印(京)  ", 105, 210, 0},
    {14, u"豆判８号", u"タカ印(京)  ", 120, 210, 0},
    {15, u"本中判", u"タカ印(京)  ", 195, 270, 0},
    {16, u"半紙判", u"タカ印(京)  ", 224, 340, 0},
    {17, u"みの判", u"タカ印(京)  ", 270, 390, 0},
    {18, u"中杉判", u"タカ印(京)  ", 314, 448, 0},
    {19, u"大杉判 ", u"タカ印(京)  ", 390, 540, 1},
    {20, u"NO４", u"東京製品  ", 75, 150, 0},
    {21, u"NO３", u"東京製品  ", 100, 226, 0},
    {22, u"NO2", u"東京製品  ", 127, 226, 0},
    {23, u"NO１", u"東京製品  ", 151, 268, 0},
    {24, u"切手判", u"東京製品  ", 195, 267, 0},
    {25, u"半紙判", u"東京製品  ", 225, 303, 0},
    {26, u"美濃判", u"東京製品  ", 267, 388, 0},
    {27, u"反物判", u"東京製品  ", 327, 448, 0},
    {28, u"大反物判 ", u"東京製品  ", 388, 540, 1},
    {29, u"", u"", 0, 0, 0},
    {30, u"赤棒５４N （ｺﾓ-N1）", u"マルアイ", 90, 160, 0},
    {31, u"赤棒６４N （ｺﾓ-N2）", u"マルアイ", 105, 178, 0},
    {32, u"赤棒７４N （ｺﾓ-N３）", u"マルアイ", 120, 220, 0},
    {33, u"赤棒７５N （ｺﾓ-N4）", u"マルアイ", 133, 225, 0},
    {34, u"赤棒８５N （ｺﾓ-N5）", u"マルアイ", 149, 230, 0},
    {35, u"祝小物掛25（ｺﾓ-10）", u"マルアイ", 75, 240, 0},
    {36, u"祝小物掛30（ｺﾓ-11）", u"マルアイ", 90, 240, 0},
    {37, u"祝小物掛35（ｺﾓ-12）", u"マルアイ", 105, 240, 0},
    {38, u"祝小物掛40（ｺﾓ-13）", u"マルアイ", 120, 240, 0},
    {39, u"祝小物掛45（ｺﾓ-14）", u"マルアイ", 135, 240, 0},
    {40, u"切手判", u"マルアイ  ", 197, 265, 0},
    {41, u"半紙判", u"マルアイ  ", 233, 305, 0},
    {42, u"みの判", u"マルアイ  ", 265, 394, 0},
    {43, u"反物判", u"マルアイ  ", 325, 445, 0},
    {44, u"大反物判", u"マルアイ  ", 390, 533, 1},
};
// clang-format on

// The recent papers of a new shop: name, width, height.
struct RecentRow {
    const char16_t *name;
    int16_t width;
    int16_t height;
};

// Sized by kCount: more rows fail to compile, fewer would leave null names for fromUtf16.
const RecentRow kRecent[RecentPapers::kCount] = {
    {u"B５判", 257, 182},
    {u"A４判", 297, 210},
    {u"B４判", 364, 257},
    {u"A３判", 420, 297},
};

} // namespace

PaperCatalogue defaultPaperCatalogue()
{
    PaperCatalogue c;
    for (const PaperRow &r : kPapers) {
        PaperDef &p = c.at(r.slot);
        p.name = QString::fromUtf16(r.name);
        p.maker = QString::fromUtf16(r.maker);
        p.height = r.height;
        p.width = r.width;
        p.flags = r.flags;
        // Set after the other fields so it follows the slot's emptiness as PaperDef reports it;
        // the blank slots 9 and 29 get 0.
        p.guideType = p.isEmpty() ? 0 : 1;
    }
    // Runs once after every row is in place.
    c.recount();
    return c;
}

RecentPapers defaultRecentPapers()
{
    RecentPapers recent;
    for (int k = 0; k < RecentPapers::kCount; ++k) {
        PaperDef &p = recent.at(k);
        p.name = QString::fromUtf16(kRecent[k].name);
        // Only name, guide shape and size are set; maker and flags keep their defaults.
        p.guideType = 1;
        p.width = kRecent[k].width;
        // B5 here is width 257, height 182, the same sheet as slot 2's height 182, width 257.
        p.height = kRecent[k].height;
    }
    return recent;
}

QByteArray defaultPaperSdt()
{
    return defaultPaperCatalogue().fileBytes();
}

QByteArray defaultPaperHis()
{
    // Unlike PAPER.SDT, the history file carries no header.
    return defaultRecentPapers().fileBytes(RecentPapers::Layout::WithoutHeader);
}

} // namespace yk::catalog
