#include "settings/default_settings_file.h"

#include "platform/text_file.h"

namespace yk::core {

namespace {

const QString kDefaultFace = QStringLiteral("@FGP行書体CC-M");

} // namespace

QByteArray defaultNoshiIni()
{
    // One call per item, in file order, with the item's number. Item forms:
    // number line " 25 " (numberLine, flags as 1/0), text line (rawLine),
    // comma list (quotedLine: numbers bare, texts in double quotes).
    // clang-format off
    platform::TextFileWriter w;
    w.rawLine(QStringLiteral("NOSHI CUSTOM SETTING"));  //  1 header
    w.numberLine(0);                                    //  2 defaultItemSpacing
    w.numberLine(25);                                   //  3 nameGivenGap
    w.rawLine(kDefaultFace);                            //  4 omoteDefaultFont
    w.rawLine(kDefaultFace);                            //  5 namesDefaultFont
    w.numberLine(50);                                   //  6 addressSizeRatio
    w.numberLine(50);                                   //  7 companySizeRatio
    w.numberLine(25);                                   //  8 titleSizeRatio
    w.numberLine(50);                                   //  9 fixed 50
    w.numberLine(50);                                   // 10 fixed 50
    w.numberLine(40);                                   // 11 lightInkDensity, slot 0
    w.numberLine(0);                                    // 12 fixed 0
    w.quotedLine({7105791LL, 15328129LL, 6602041LL, 4784127LL,
                  13800923LL});                         // 13 legacyColours 0..4
    w.numberLine(2);                                    // 14 font list count
    w.quotedLine({QStringLiteral("ＭＳ Ｐゴシック")});  // 15 font list
    w.quotedLine({QStringLiteral("ＭＳ Ｐ明朝")});
    w.numberLine(1);                                    // 16 namesCentred
    w.numberLine(1);                                    // 17 fixed 1
    w.numberLine(30);                                   // 18 omoteAuto: base size
    w.numberLine(4);                                    // 19   base characters
    w.numberLine(92);                                   // 20   paper-size proportion
    w.numberLine(20);                                   // 21   character-count proportion
    w.numberLine(50);                                   // 22 furiganaSizeRatio
    w.numberLine(1);                                    // 23 defaultCenterMode
    w.quotedLine({14868704LL, 0LL, 0LL, 0LL, 0LL});     // 24 legacyColours 5, four fixed zeros
    w.numberLine(0);                                    // 25 nameAlign
    w.numberLine(50);                                   // 26 soeSizeRatio
    w.rawLine(kDefaultFace);                            // 27 soeDefaultFont
    w.emptyLine();                                      // 28 deviceName, slot 0
    w.quotedLine({0LL, 16565816LL, 1401599LL, 16729855LL, 13619151LL, 0LL, 0LL,
                  0LL});                                // 29 inkPalette 0..7
    w.numberLine(0);                                    // 30 ColorIndex Omote
    w.quotedLine({0LL, 0LL, 0LL, 0LL, 0LL});            // 31 ColorIndex Names, Address, Company,
                                                        //    Title, Furigana
    w.numberLine(0);                                    // 32 ColorIndex Soe
    w.numberLine(0);                                    // 33 horizontalPlacement, slot 0
    w.numberLine(2);                                    // 34 verticalPlacement, slot 0
    w.emptyLine();                                      // 35 deviceName, slot 1
    w.numberLine(0);                                    // 36 horizontalPlacement, slot 1
    w.numberLine(0);                                    // 37 verticalPlacement, slot 1
    w.numberLine(1);                                    // 38 forceStandardPaper, slot 0
    w.numberLine(0);                                    // 39 forceStandardPaper, slot 1
    w.numberLine(10);                                   // 40 namesAuto: base size
    w.numberLine(5);                                    // 41   base characters
    w.numberLine(90);                                   // 42   paper-size proportion
    w.numberLine(14);                                   // 43   character-count proportion
    w.numberLine(0);                                    // 44 ColorIndex Free
    w.rawLine(kDefaultFace);                            // 45 freeDefaultFont
    w.numberLine(47);                                   // 46 omoteVerticalPos
    w.numberLine(53);                                   // 47 namesVerticalPos
    w.numberLine(25);                                   // 48 freeSizeRatio
    w.numberLine(1);                                    // 49 guideImageMode
    w.numberLine(1);                                    // 50 gridMode
    w.numberLine(51400);                                // 51 gridColour
    w.emptyLine();                                      // 52 shopNameText
    w.rawLine(QStringLiteral("@"));                     // 53 shopNameFont
    w.numberLine(10);                                   // 54 shopNameSize
    w.numberLine(0);                                    // 55 shopNameColorIndex
    w.numberLine(0);                                    // 56 shopNamePosition
    w.numberLine(0);                                    // 57 showNoBackgroundOption
    w.rawLine(QStringLiteral("ミラユ外字太楷書"));      // 58 gaijiFonts 0: face
    w.numberLine(-2240);                                // 59   first code
    w.rawLine(QStringLiteral("ミラユ外字楷書"));        // 60 gaijiFonts 1: face
    w.numberLine(-1984);                                // 61   first code
    w.rawLine(QStringLiteral("ミラユ外字行書"));        // 62 gaijiFonts 2: face
    w.numberLine(-1728);                                // 63   first code
    w.numberLine(0);                                    // 64 autoBackupOff
    w.numberLine(0);                                    // 65 photoRetention
    w.rawLine(QStringLiteral("@ＭＳ Ｐ明朝"));          // 66 basicFont
    w.numberLine(0);                                    // 67 basicColorIndex
    w.numberLine(0);                                    // 68 swapSideMargins, slot 0
    w.numberLine(0);                                    // 69 swapSideMargins, slot 1
    w.emptyLine();                                      // 70 displayName, slot 0
    w.emptyLine();                                      // 71 displayName, slot 1
    for (int slot = 2; slot <= 3; ++slot) {             // 72-77 slot 2, 78-83 slot 3
        w.emptyLine();                                  //   displayName
        w.emptyLine();                                  //   deviceName
        w.numberLine(0);                                //   horizontalPlacement
        w.numberLine(0);                                //   verticalPlacement
        w.numberLine(0);                                //   forceStandardPaper
        w.numberLine(0);                                //   swapSideMargins
    }
    w.numberLine(40);                                   // 84 lightInkDensity, slot 1
    w.numberLine(40);                                   // 85 lightInkDensity, slot 2
    w.numberLine(40);                                   // 86 lightInkDensity, slot 3
    w.emptyLine();                                      // 87 scannerName
    // clang-format on
    return w.bytes();
}

} // namespace yk::core
