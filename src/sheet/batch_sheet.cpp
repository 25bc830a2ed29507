/*
 * Turns one list row into a sheet and decides whether it can print. applyBatchRow copies the base
 * design and writes the row's mapped cells into it. composeBatchSheet loads that design into the
 * document and lays it out, then checks in order: the copies cell, the CP932 encoding of every
 * cell, the Omote face, and whether any element the row filled runs off the paper. The first
 * failure fills refusal and returns, and the document keeps the row's design laid out either way
 * for its caller to draw.
 */
#include "sheet/batch_sheet.h"

#include "platform/code_page.h"
#include "platform/face_catalogue.h"
#include "render/off_paper_elements.h"
#include "sheet/sheet_document.h"

#include <algorithm>

namespace yk::sheet {

namespace {

using render::SheetElement;

// The element of the sheet a field's text stands in, for the paper check.
std::optional<SheetElement> elementOf(BatchField field)
{
    // Names and furigana both stand in the Names element; Copies has no element.
    if (field <= BatchField::Furigana6)
        return SheetElement::Names;
    switch (field) {
    case BatchField::Company:
        return SheetElement::Company;
    case BatchField::Title:
        return SheetElement::Title;
    case BatchField::Address:
        return SheetElement::Address;
    case BatchField::Omote:
        return SheetElement::Omote;
    case BatchField::Soe:
        return SheetElement::Soe;
    case BatchField::Free1:
        return SheetElement::FreeText0;
    case BatchField::Free2:
        return SheetElement::FreeText1;
    default:
        return std::nullopt;
    }
}

// The first character of the text that CP932 cannot hold, or an empty
// string.
QString firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character, so the reported character is whole. A lone
        // high surrogate at the end of the text is tested on its own.
        const char32_t ch = text.at(i).isHighSurrogate() && i + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        const qsizetype n = ch > 0xFFFF ? 2 : 1;
        const QString one = text.mid(i, n);
        if (!platform::isSjisEncodable(one))
            return one;
        i += n;
    }
    return QString();
}

// Full-width digits as ASCII ones: "２" copies is 2 copies.
QString normalisedDigits(const QString &text)
{
    QString out = text.trimmed();
    for (QChar &c : out)
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(char16_t(c.unicode() - 0xFF10 + '0'));
    return out;
}

QString faceName(const QString &fontName)
{
    // A leading '@' is stripped, so the face is compared by its bare name.
    return fontName.startsWith(QLatin1Char('@')) ? fontName.mid(1) : fontName;
}

} // namespace

BatchChecks BatchChecks::forThisComputer()
{
    BatchChecks checks;
    for (const platform::OfferedFace &face : platform::offeredFaces())
        checks.knownFaces.append(face.name);
    return checks;
}

design::SheetDesign applyBatchRow(const design::SheetDesign &base, const BatchList &list, int row)
{
    design::SheetDesign d = base;
    for (int f = 0; f < kBatchFieldCount; ++f) {
        const BatchField field = BatchField(f);
        const std::optional<QString> value = list.cell(row, field);
        // A field with no mapped column keeps the base design's value. A mapped but empty cell
        // clears the value, except for Omote.
        if (!value)
            continue;
        const QString &v = *value;
        if (field <= BatchField::Name6) {
            d.names[size_t(f - int(BatchField::Name1))] = v;
            continue;
        }
        if (field <= BatchField::Furigana6) {
            d.furigana[size_t(f - int(BatchField::Furigana1))] = v;
            continue;
        }
        switch (field) {
        case BatchField::Company:
            d.company = v;
            break;
        case BatchField::Title:
            d.title = v;
            break;
        case BatchField::Address:
            d.address = v;
            break;
        case BatchField::Omote:
            // An empty Omote cell keeps the base's text, and hasOmote is switched on only when the
            // text changes, never switched off.
            if (!v.isEmpty() && v != d.omoteText) {
                d.omoteText = v;
                d.hasOmote = true;
            }
            break;
        case BatchField::Soe: {
            // CR LF is first folded to LF so that it is not doubled, then every LF becomes CR LF.
            // A lone CR stays as it is.
            QString lines = v;
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            d.soeText = lines;
            break;
        }
        case BatchField::Free1:
            d.textFree[0] = v;
            break;
        case BatchField::Free2:
            d.textFree[1] = v;
            break;
        // Copies is read by composeBatchSheet and never written into the design.
        case BatchField::Copies:
        default:
            break;
        }
    }
    return d;
}

BatchSheet composeBatchSheet(SheetDocument &doc, const design::SheetDesign &base,
    const BatchList &list, int row, const BatchChecks &checks)
{
    BatchSheet sheet;
    const design::SheetDesign d = applyBatchRow(base, list, row);
    // The document now holds the row's design even if a check below refuses the row.
    doc.setDesign(d);
    doc.layOutAll();

    if (const std::optional<QString> copies = list.cell(row, BatchField::Copies);
        copies && !copies->isEmpty()) {
        bool ok = false;
        const int n = normalisedDigits(*copies).toInt(&ok);
        // A cell that does not parse, or whose value lies outside kCopiesMin..kCopiesMax, refuses
        // the row. An empty cell falls back to the base's copies, clamped into that range.
        if (!ok || n < design::kCopiesMin || n > design::kCopiesMax) {
            sheet.refusal = QStringLiteral("枚数「%1」は %2 から %3 の数で書いてください。")
                                .arg(*copies)
                                .arg(design::kCopiesMin)
                                .arg(design::kCopiesMax);
            return sheet;
        }
        sheet.copies = n;
    } else {
        sheet.copies = std::clamp(base.copies, design::kCopiesMin, design::kCopiesMax);
    }

    for (int f = 0; f < kBatchFieldCount; ++f) {
        const std::optional<QString> value = list.cell(row, BatchField(f));
        if (!value)
            continue;
        const QString bad = firstUnencodable(*value);
        if (!bad.isEmpty()) {
            // The code too: a screen face may show another character for it.
            sheet.refusal = QStringLiteral("%1の「%2」(U+%3) は外字を作らないと印刷できません。")
                                .arg(batchFieldName(BatchField(f)), bad,
                                    QString::number(bad.toUcs4().value(0), 16).toUpper());
            return sheet;
        }
    }

    // Checked only when a face list was given and the sheet shows non-blank Omote text; the empty
    // list of a default BatchChecks skips this check.
    if (!checks.knownFaces.isEmpty() && d.hasOmote && !d.omoteText.trimmed().isEmpty()) {
        const QString face = faceName(d.style(design::TextElement::Omote).fontName);
        if (!face.isEmpty() && !checks.knownFaces.contains(face)) {
            sheet.refusal
                = QStringLiteral("表書の書体「%1」がこのコンピュータにありません。").arg(face);
            return sheet;
        }
    }

    // What the row wrote that runs off the paper; with automatic sizes the
    // layout has made it as small as it goes already.
    const print::PrintGeometry &g = doc.page().geometry;
    // The element rectangles are taken at the printer page's size in dots, and elementsOffPaper
    // lists the elements that run beyond it.
    const QList<render::ElementHit> off = render::elementsOffPaper(
        doc.elementRectsFor(QSize(g.pageWidthDots, g.pageHeightDots), false), g.pageWidthDots,
        g.pageHeightDots);
    for (int f = 0; f < kBatchFieldCount; ++f) {
        const std::optional<QString> value = list.cell(row, BatchField(f));
        const std::optional<SheetElement> element = elementOf(BatchField(f));
        // Only elements the row itself filled can be refused, so an element off the paper from the
        // base design alone passes. Empty cells are skipped.
        if (!value || value->isEmpty() || !element)
            continue;
        const bool isOff = std::any_of(off.begin(), off.end(),
            [&](const render::ElementHit &h) { return h.element == *element; });
        if (!isOff)
            continue;
        const QString label = render::sheetElementLabel(*element);
        sheet.refusal = QStringLiteral("%1が用紙に収まりません（%2）。").arg(label, *value);
        // With automatic sizing, the message says that even the smallest size does not fit. Every
        // element except Omote and Soe, including names, furigana, company, title, address and
        // free texts, goes by nameAutoSize.
        const bool fitted = *element == SheetElement::Omote ? d.omoteAutoSize
            : *element == SheetElement::Soe                 ? d.soeAutoSize
                                                            : d.nameAutoSize;
        if (fitted)
            sheet.refusal = QStringLiteral("%1が一番小さい文字でも用紙に収まりません（%2）。")
                                .arg(label, *value);
        return sheet;
    }
    return sheet;
}

} // namespace yk::sheet
