/*
 * Turns the loaded design into JSON for the dump. The array helper writes text lists as strings
 * and every other list element as an int. designJson writes each field under its own name and
 * groups the text styles under the element names that textElementName gives. loadedDesignJson
 * wraps that with the file's path, kind and version, and whether the paper was found in the
 * catalogue.
 */
#include "cli/design_json.h"

#include <QJsonArray>

namespace yk::cli {

using design::SheetDesign;
using design::TextElement;

namespace {

// Used for the design's fixed arrays; an element that is not a QString passes through
// static_cast<int>, so enum values come out as their numbers and fractional values lose their
// fraction.
template <typename Array> QJsonArray array(const Array &items)
{
    QJsonArray a;
    for (const auto &v : items) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
            a.append(v);
        else
            a.append(static_cast<int>(v));
    }
    return a;
}

} // namespace

QString textElementName(TextElement element)
{
    switch (element) {
    case TextElement::Omote:
        return QStringLiteral("Omote");
    case TextElement::Soe:
        return QStringLiteral("Soe");
    case TextElement::Names:
        return QStringLiteral("Names");
    case TextElement::Address:
        return QStringLiteral("Address");
    case TextElement::Company:
        return QStringLiteral("Company");
    case TextElement::Title:
        return QStringLiteral("Title");
    case TextElement::Furigana:
        return QStringLiteral("Furigana");
    case TextElement::Free:
        return QStringLiteral("Free");
    case TextElement::Free2:
        return QStringLiteral("Free2");
    }
    // Reached only by a value outside the listed enumerators, which then gets the empty name.
    return QString();
}

// The paper as stored in the design, with each field under its own name and nothing looked up in
// the catalogue.
QJsonObject paperJson(const catalog::PaperDef &p)
{
    return QJsonObject {
        {"name", p.name},
        {"maker", p.maker},
        {"guideType", p.guideType},
        {"reserved1", p.reserved1},
        {"reserved2", p.reserved2},
        {"slopeWidth", p.slopeWidth},
        {"slopeDrop", p.slopeDrop},
        {"width", p.width},
        {"height", p.height},
        {"centreOffset", p.centreOffset},
        {"flags", p.flags},
        {"backgroundFile", p.backgroundFile},
        {"mizuhikiFile", p.mizuhikiFile},
        {"printerName", p.printerName},
    };
}

QJsonObject designJson(const SheetDesign &d)
{
    QJsonObject styles;
    // One entry per element of kAllTextElements, keyed by textElementName, so the keys match those
    // the other dumps use.
    for (TextElement e : design::kAllTextElements) {
        const design::TextStyle &s = d.style(e);
        styles.insert(textElementName(e),
            QJsonObject {
                {"fontName", s.fontName}, {"colorIndex", s.colorIndex}, {"aspect", s.aspect}});
    }
    return QJsonObject {
        {"hasOmote", d.hasOmote},
        {"omoteSlot", d.omoteSlot},
        {"omoteText", d.omoteText},
        {"omoteSize", d.omoteSize.value()},
        {"omoteAutoSize", d.omoteAutoSize},
        {"omoteOffsetY", d.omoteOffsetY},
        {"names", array(d.names)},
        {"nameSize", d.nameSize},
        {"nameAutoSize", d.nameAutoSize},
        {"furigana", array(d.furigana)},
        {"furiSize", d.furiSize},
        {"address", d.address},
        {"addressSize", d.addressSize},
        {"company", d.company},
        {"companySize", d.companySize},
        {"title", d.title},
        {"titleSize", d.titleSize},
        {"titleBeside", d.titleBeside},
        {"centerMode", d.centerMode},
        {"nameSpacing", d.nameSpacing},
        {"itemSpacing", d.itemSpacing},
        {"fitNames", d.fitNames},
        {"addressOffsetY", d.addressOffsetY},
        {"companyOffsetY", d.companyOffsetY},
        {"titleOffsetY", d.titleOffsetY},
        {"namesOffsetY", d.namesOffsetY},
        {"currentPaper", paperJson(d.currentPaper)},
        {"paperSlot", d.paperSlot},
        {"copies", d.copies},
        {"designPrinter", d.designPrinter},
        {"savedDpiX", d.savedDpiX},
        {"savedDpiY", d.savedDpiY},
        {"soeText", d.soeText},
        {"soeSize", d.soeSize},
        {"soeAutoSize", d.soeAutoSize},
        {"soeHorizontal", d.soeHorizontal},
        {"soeOffsetX", d.soeOffsetX},
        {"soeOffsetY", d.soeOffsetY},
        {"textFree", array(d.textFree)},
        {"sizeFree", array(d.sizeFree)},
        {"freeDir", array(d.freeDir)},
        {"freeOffsetX", array(d.freeOffsetX)},
        {"freeOffsetY", array(d.freeOffsetY)},
        {"free2Str", array(d.free2Str)},
        {"free2X", array(d.free2X)},
        {"free2Y", array(d.free2Y)},
        {"free2Size", d.free2Size.value()},
        {"free2Dir", d.free2Dir},
        {"styles", styles},
        {"photoFile", d.photoFile},
        {"musubiFile", d.musubiFile},
        {"bkgdFile", d.bkgdFile},
        {"templateFile", d.templateFile},
        {"frameFile", d.frameFile},
        {"logoFile", d.logoFile},
        {"pictureFlags", d.pictureFlags},
        {"photoX", d.photoX},
        {"photoY", d.photoY},
        {"photoSize", d.photoSize.value()},
        {"photoBright", d.photoBright.value()},
        {"templateX", d.templateX},
        {"templateY", d.templateY},
        {"templateSize", d.templateSize.value()},
        {"templateAsp", d.templateAsp.value()},
        {"photoSizeBase", d.photoSizeBase},
        {"logoX", d.logoX},
        {"logoY", d.logoY},
        {"logoSize", d.logoSize.value()},
    };
}

QJsonObject loadedDesignJson(const sheet::LoadedDesign &loaded)
{
    // With no catalogue match, found is false and catalogueIndex is written as JSON null rather
    // than left out, so the key is always present.
    QJsonObject paper {{"found", loaded.catalogueIndex.has_value()}};
    paper.insert("catalogueIndex",
        loaded.catalogueIndex ? QJsonValue(*loaded.catalogueIndex) : QJsonValue());
    return QJsonObject {
        {"source",
            QJsonObject {{"path", loaded.path},
                {"kind",
                    loaded.kind == sheet::DesignFileKind::Pattern ? QStringLiteral("pattern")
                                                                  : QStringLiteral("record")},
                {"version", loaded.version}}},
        {"design", designJson(loaded.design)},
        {"paper", paper},
    };
}

} // namespace yk::cli
