#pragma once
// The one sheet being composed: everything the operator decided about it.
// What the layout computes from it (column positions, fitted sizes, picture
// extents) is not kept here and is recomputed after every change and load.
//
// Units: text sizes in points; offsets and positions in printer dots at the
// resolution recorded in savedDpiX / savedDpiY (positive y moves down,
// positive x to the right); TemplateX/Y in 1/2000 of the photo's width and
// height.

#include "catalog/paper_def.h"
#include "design/ruled_value.h"
#include "design/text_style.h"

#include <QString>

#include <array>

namespace yk::catalog {
class PaperCatalogue;
}

namespace yk::design {

// Bits of pictureFlags.
constexpr int kPhotoOn = 1; // a photo is placed
constexpr int kTemplateOn = 2; // the photo is cut by the template
constexpr int kFrameOn = 4; // the photo has the frame

// Ranges of the plain fields; a loader holds values read from a file to them.
constexpr int kSizeMin = 1; // points, every text size
constexpr int kSizeMax = 300;
constexpr int kCopiesMin = 1;
constexpr int kCopiesMax = 99;
constexpr int kCenterModeMin = 0; // 0 "全体", 1 "名前", 2 "会社"
constexpr int kCenterModeMax = 2;
constexpr int kNameSpacingMin = -20;
constexpr int kNameSpacingMax = 20;
constexpr int kItemSpacingMin = 0; // millimetres
constexpr int kItemSpacingMax = 500;
// Dot offsets and positions: ten metres at 2400 dpi, far beyond any sheet.
constexpr int kOffsetMin = -1000000;
constexpr int kOffsetMax = 1000000;
constexpr int kDpiMax = 100000; // a recorded resolution; 0 = none
constexpr int kPhotoSizeBaseMin = -20; // a photo step (-10..30) minus 10
constexpr int kPhotoSizeBaseMax = 20;
constexpr int kPictureFlagsAll = 7; // kPhotoOn | kTemplateOn | kFrameOn

constexpr int kNameLines = 6;
constexpr int kFreeTexts = 2;
constexpr int kFree2Lines = 8;
constexpr int kRecentSlots = 4; // recent-paper and recent-inscription buttons

struct SheetDesign {
    // Front inscription. hasOmote is false when "印刷しない" is chosen.
    bool hasOmote = true;
    int omoteSlot = -1; // recent-inscription button 0..3, -1 none
    QString omoteText; // one column; empty with "印刷しない"
    OmoteSize omoteSize;
    bool omoteAutoSize = true;
    int omoteOffsetY = 0;

    // Names block.
    std::array<QString, kNameLines> names {};
    int nameSize = 25;
    bool nameAutoSize = false;
    std::array<QString, kNameLines> furigana {}; // reading of the name of the same index
    int furiSize = 20;
    QString address;
    int addressSize = 20;
    QString company;
    int companySize = 20;
    QString title;
    int titleSize = 20;
    bool titleBeside = true; // true "右" of the first name, false "上"
    int centerMode = 0; // what the block is centred on
    int nameSpacing = 0; // extra spacing between name lines
    int itemSpacing = 0; // millimetres between the items
    int fitNames = 0; // check-box state of "均等"
    int addressOffsetY = 0;
    int companyOffsetY = 0;
    int titleOffsetY = 0;
    int namesOffsetY = 0;

    // Paper and output. Files keep only the paper's name and maker.
    catalog::PaperDef currentPaper;
    int paperSlot = -1; // recent-paper button 0..3, -1 none
    int copies = 1;
    QString designPrinter; // as the printer list of the main window names it
    int savedDpiX = 0; // resolution the dot offsets are in; 0 = not recorded
    int savedDpiY = 0;

    // Side inscription; its lines are separated by CR LF.
    QString soeText;
    int soeSize = 50;
    bool soeAutoSize = true;
    int soeHorizontal = 0; // 0 vertical; any other value horizontal
    int soeOffsetX = 0;
    int soeOffsetY = 0;

    // Free texts 1 and 2 and the eight "フリー２" lines.
    std::array<QString, kFreeTexts> textFree {};
    std::array<int, kFreeTexts> sizeFree {25, 25};
    std::array<int, kFreeTexts> freeDir {0, 0}; // 0 vertical, 1 horizontal, -1 none selected
    std::array<int, kFreeTexts> freeOffsetX {};
    std::array<int, kFreeTexts> freeOffsetY {};
    std::array<QString, kFree2Lines> free2Str {};
    std::array<int, kFree2Lines> free2X {};
    std::array<int, kFree2Lines> free2Y {};
    Free2Size free2Size;
    int free2Dir = 0; // 0 vertical, 1 horizontal

    std::array<TextStyle, kTextElementCount> styles {};

    // Picture layers. photoFile is a file name inside NPICT; the others are
    // full paths.
    QString photoFile;
    QString musubiFile;
    QString bkgdFile;
    QString templateFile;
    QString frameFile;
    QString logoFile;
    int pictureFlags = 0; // kPhotoOn | kTemplateOn | kFrameOn
    int photoX = 0; // centre of the photo from the centre of the sheet
    int photoY = 0;
    PhotoSize photoSize;
    PhotoBright photoBright;
    int templateX = 0; // centre of the template from the centre of the photo
    int templateY = 0;
    TemplateSize templateSize;
    TemplateAsp templateAsp;
    int photoSizeBase = 0; // photoSize - 10 when the template came to the photo
    int logoX = 0;
    int logoY = 0;
    LogoSize logoSize;

    TextStyle &style(TextElement e) { return styles[static_cast<size_t>(e)]; }
    const TextStyle &style(TextElement e) const { return styles[static_cast<size_t>(e)]; }

    bool photoOn() const { return pictureFlags & kPhotoOn; }
    bool templateOn() const { return pictureFlags & kTemplateOn; }
    bool frameOn() const { return pictureFlags & kFrameOn; }

    // Gives every text element its default face.
    void applyDefaultFaces(const DefaultFaces &faces);

    // The dragged offsets of the inscription and the names block back to 0.
    void resetOffsets();

    // Moves every dot offset to a printer of resolution dpiX x dpiY when the
    // design records another, non-zero resolution; then records dpiX x dpiY.
    // True when the offsets changed, so the caller lays the sheet out again.
    bool rescaleToPrinter(int dpiX, int dpiY);

    // After a load currentPaper holds only a name and a maker: the first
    // catalogue paper with exactly these replaces it whole. Without one the
    // paper keeps the two texts. True when found.
    bool findCurrentPaper(const catalog::PaperCatalogue &catalogue);

    // The option groups of the main window, as choosing a button sets them.
    void chooseRecentInscription(int slot, const QString &text);
    void chooseNoInscription(); // "印刷しない"
    void chooseRecentPaper(int slot, const catalog::PaperDef &paper);

    // Template and frame exclude each other. Both need a placed photo and
    // report false without one.
    bool applyTemplate(const QString &file);
    bool applyFrame(const QString &file);
    // "キャンセル" of the photo: the photo, its template and frame are off.
    void removePhoto();

    bool operator==(const SheetDesign &) const = default;
};

} // namespace yk::design
