#pragma once
// Designs over the factory papers for the tests that lay out the whole
// catalogue: three sets of texts (a lone short name, a typical gift with a
// 15-character address, and every field filled with long texts), automatic
// or manual sizes, laid out the way the main window runs the layout after
// the texts are typed.

#include "catalog/default_papers.h"
#include "catalog/paper_catalogue.h"
#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "layout_fixture.h"
#include "render/element_rects.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/side_texts_layout.h"
#include "support/full_sheet_texts.h"

#include <QString>

namespace yk::test {

enum class Texts { Short, Typical, Longest };

inline const char *textsName(Texts t)
{
    return t == Texts::Short ? "short" : t == Texts::Typical ? "typical" : "longest";
}

// The factory papers with their catalogue slot.
inline std::vector<std::pair<int, catalog::PaperDef>> factoryPapers()
{
    const catalog::PaperCatalogue catalogue = catalog::defaultPaperCatalogue();
    std::vector<std::pair<int, catalog::PaperDef>> papers;
    for (int i = 0; i < catalogue.count(); ++i)
        if (!catalogue.isEmpty(i))
            papers.emplace_back(i, catalogue.at(i));
    return papers;
}

// The settings of a shop that moved the vertical positions (both stored as
// 40..60) and chose centred or top-aligned items, from the program's own
// defaults or from the given ones.
inline core::AppSettings settingsAt(
    int storedPosition, bool centred, core::AppSettings s = core::AppSettings {})
{
    s.omoteVerticalPos = storedPosition;
    s.namesVerticalPos = storedPosition;
    s.namesCentred = centred;
    return s;
}

// A design on the paper as the window starts one: the item spacing and the
// centring from the settings; automatic sizes, or the manual sizes of the
// factory NOSHI.DEF.
inline design::SheetDesign catalogueDesign(
    const catalog::PaperDef &paper, Texts texts, bool automatic, const core::AppSettings &settings)
{
    design::SheetDesign d = designOn(paper);
    d.itemSpacing = settings.defaultItemSpacing;
    d.centerMode = settings.defaultCenterMode;
    d.omoteAutoSize = automatic;
    d.nameAutoSize = automatic;
    d.soeAutoSize = automatic;
    if (!automatic) {
        d.omoteSize = 58;
        d.nameSize = 44;
        d.addressSize = 20;
        d.companySize = 38;
        d.titleSize = 17;
        d.titleBeside = false;
        d.furiSize = 22;
        d.soeSize = 29;
    }
    switch (texts) {
    case Texts::Short:
        d.omoteText = QStringLiteral("寿");
        d.names[0] = QStringLiteral("山田");
        break;
    case Texts::Typical:
        d.omoteText = QStringLiteral("御中元");
        d.names[0] = QStringLiteral("山田 太郎");
        d.title = QStringLiteral("代表");
        d.company = QStringLiteral("株式会社ゆいかざ");
        d.address = QStringLiteral("東京都千代田区丸の内一丁目一番"); // 15 characters
        break;
    case Texts::Longest:
        fillFullSheetTexts(d);
        d.omoteText = QStringLiteral("謹んで新年のお慶びを申し上げます");
        d.title = QStringLiteral("代表取締役社長");
        d.company = QStringLiteral("株式会社ゆいかざ総合企画研究所");
        // 31 characters.
        d.address
            = QStringLiteral("東京都千代田区丸の内一丁目一番一号東京駅前ビルディング第二十階");
        break;
    }
    return d;
}

// The layout as the window runs it once the texts are in.
inline render::NamesLayout layOutCatalogueDesign(
    design::SheetDesign &d, const core::AppSettings &settings, const render::PageGeometry &page)
{
    render::NamesLayout names;
    render::fitOmoteSize(d, settings, page);
    render::fitSoeSize(d, settings);
    render::layoutNamesBlock(d, settings, page, names);
    render::fitNamesBlock(d, settings, page, names);
    render::layoutNamesBlock(d, settings, page, names);
    render::fitFreeTexts(d, settings, page);
    render::placeSoe(d, page);
    return names;
}

// The element rectangles on the printer page at one dot per pixel.
inline render::ElementRects pageRects(const design::SheetDesign &d,
    const core::AppSettings &settings, const render::PageGeometry &page,
    const render::NamesLayout &names)
{
    const render::Surface surface(nullptr, page.pageWidthDots, page.pageHeightDots, page);
    const render::PictureSizes sizes;
    render::ElementRects rects;
    render::updateElementRects(rects, surface, {d, settings, names, sizes});
    return rects;
}

inline bool onPage(const render::ElementRect &r, const render::PageGeometry &page)
{
    if (r.width == 0 && r.height == 0)
        return true; // absent
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= page.pageWidthDots
        && r.top + r.height <= page.pageHeightDots;
}

} // namespace yk::test
