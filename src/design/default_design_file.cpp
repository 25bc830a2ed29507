#include "design/default_design_file.h"

#include "platform/text_file.h"

namespace yk::design {

namespace {

const QString kDefaultFace = QStringLiteral("@ミラユ太楷書P");

} // namespace

QByteArray defaultNoshiDef()
{
    // One call per record line, with its line number. Line forms: number
    // " 3 " / "-1 " (numberLine), digits / text / "False" / comma list
    // (rawLine), quoted text (quotedLine); an empty line for every value
    // the new design leaves empty.
    // clang-format off
    platform::TextFileWriter w;
    const auto empty = [&w](int lines) {
        for (int i = 0; i < lines; ++i)
            w.emptyLine();
    };
    const QString zeros8 = QStringLiteral("0,0,0,0,0,0,0,0");

    w.numberLine(3);                          //  1 record version
    w.numberLine(0);                          //  2 AddressOffsetY
    w.numberLine(0);                          //  3 CompanyOffsetY
    w.numberLine(0);                          //  4 TitleOffsetY
    w.numberLine(0);                          //  5 NamesOffsetY
    w.numberLine(0);                          //  6 no front inscription ("印刷しない")
    w.numberLine(58);                         //  7 OmoteSize
    w.numberLine(1);                          //  8 OmoteAutoSize
    w.numberLine(1);                          //  9 NameAutoSize
    empty(6);                                 // 10-15 Names 0..5
    w.rawLine(QStringLiteral("44"));          // 16 NameSize
    empty(1);                                 // 17 Address
    w.rawLine(QStringLiteral("20"));          // 18 AddressSize
    empty(1);                                 // 19 Company
    w.rawLine(QStringLiteral("38"));          // 20 CompanySize
    empty(1);                                 // 21 Title
    w.rawLine(QStringLiteral("17"));          // 22 TitleSize
    w.rawLine(QStringLiteral("False"));       // 23 TitleBeside
    w.rawLine(QStringLiteral("1"));           // 24 Copies
    w.numberLine(0);                          // 25 PaperSlot
    w.numberLine(-1);                         // 26 OmoteSlot
    empty(1);                                 // 27 OmoteText
    w.quotedLine({QStringLiteral("B５判")});  // 28 paper name
    w.quotedLine({QString()});                // 29 paper maker
    w.numberLine(0);                          // 30 OmoteOffsetY
    w.rawLine(QStringLiteral("22"));          // 31 FuriSize
    for (int i = 0; i < 6; ++i)             // 32-37 Furigana 0..5
        w.quotedLine({QString()});
    empty(1);                                 // 38 SoeText
    w.numberLine(299);                        // 39 SoeOffsetX
    w.numberLine(0);                          // 40 SoeOffsetY
    w.rawLine(QStringLiteral("29"));          // 41 SoeSize
    w.numberLine(1);                          // 42 SoeAutoSize
    w.numberLine(0);                          // 43 SoeHorizontal
    w.numberLine(0);                          // 44 NameSpacing
    w.numberLine(1);                          // 45 CenterMode
    w.numberLine(0);                          // 46 ItemSpacing
    empty(1);                                 // 47 TextFree 0
    w.numberLine(20);                         // 48 SizeFree 0
    w.numberLine(0);                          // 49 FreeDir 0
    w.numberLine(0);                          // 50 FreeOffsetX 0
    w.numberLine(0);                          // 51 FreeOffsetY 0
    empty(1);                                 // 52 TextFree 1
    w.numberLine(20);                         // 53 SizeFree 1
    w.numberLine(0);                          // 54 FreeDir 1
    w.numberLine(-104);                       // 55 FreeOffsetX 1
    w.numberLine(0);                          // 56 FreeOffsetY 1
    empty(1);                                 // 57 DesignPrinter
    w.rawLine(zeros8);                        // 58 Aspect of eight elements
    // 59 PictureFlags, PhotoX, PhotoY, PhotoSize, TemplateX, TemplateY,
    //    TemplateSize, PhotoBright, TemplateAsp, PhotoSizeBase
    w.rawLine(QStringLiteral("0,645,322,10,55,-246,10,0,0,0"));
    w.rawLine(QStringLiteral("0,0,0,0,0,0,0,0,0")); // 60 ColorIndex of nine elements
    empty(4);                                 // 61-64 PhotoFile, Musubi, Bkgd, Template
    for (int i = 0; i < 8; ++i)               // 65-72 FontName of Omote .. Furigana
        w.rawLine(kDefaultFace);
    w.rawLine(QStringLiteral("360,360"));     // 73 SavedDpiX, SavedDpiY
    empty(1);                                 // 74 LogoFile
    w.rawLine(QStringLiteral("645,-322,17")); // 75 LogoX, LogoY, LogoSize
    w.rawLine(QStringLiteral("0,0,0"));       // 76 Free2Size, Aspect of Free2, Free2Dir
    empty(6);                                 // 77-82 Free2Str 0..5
    w.rawLine(zeros8);                        // 83 Free2X 0..7
    w.rawLine(zeros8);                        // 84 Free2Y 0..7
    w.rawLine(QStringLiteral("@FGP行書体CC-M"));  // 85 FontName of Free2
    empty(11); // 86-96 Free2Str 6, 7, FrameFile, FitNames, reserved: all empty
    // clang-format on
    return w.bytes();
}

} // namespace yk::design
