#pragma once
// The design record: one SheetDesign as a fixed sequence of text lines, used
// by NOSHI.DEF, the print history and the patterns. Those stores add their
// own framing around records; reader and writer work at the current position
// of a file and never open or position it.
//
// Version 3, line by line (N: " 25 " / "-2 "; D: digits only; T: the text;
// Q: the text in double quotes; B: "True"/"False"; L: integers separated by
// commas; E: a multi-line text in line encoding):
//   1 N version 3              2-5 N address, company, title, names offsets
//   6 N 1 inscription, 0 "印刷しない"   7 N omoteSize   8, 9 N auto sizes (1/0)
//   10-15 T names 0-5          16 D nameSize    17 T address    18 D addressSize
//   19 T company   20 D companySize   21 T title   22 D titleSize   23 B titleBeside
//   24 D copies    25 N paperSlot     26 N omoteSlot   27 E omoteText
//   28, 29 Q paper name and maker     30 N omoteOffsetY   31 D furiSize
//   32-37 Q furigana 0-5       38 E soeText     39, 40 N soe offsets
//   41 D soeSize   42 N soeAutoSize (1/0)  43 N soeHorizontal  44 N nameSpacing
//   45 N centerMode  46 N itemSpacing
//   47-51 free text 1: T text, N size, N direction, N x, N y;  52-56 free text 2
//   57 T designPrinter
//   58 L width steps of Omote, Names, Address, Company, Title, Furigana, Soe, Free
//   59 L pictureFlags, photoX, photoY, photoSize, templateX, templateY,
//        templateSize, photoBright, templateAsp, photoSizeBase
//   60 L inks of Omote, Names, Address, Company, Title, Furigana, Soe, Free, Free2
//   61-64 T photo, mizuhiki, background and template files
//   65-72 T faces of Omote, Soe, Free, Names, Address, Company, Title, Furigana
//   73 L savedDpiX, savedDpiY  74 T logoFile  75 L logoX, logoY, logoSize
//   76 L free2Size, Free2 width step, free2Dir  77-82 T "フリー２" lines 0-5
//   83, 84 L free2X 0-7, free2Y 0-7   85 T Free2 face   86, 87 T "フリー２" lines 6, 7
//   88 T frameFile  89 N fitNames  90-96 empty (reserved)
// Versions 1 and 2 end after line 64; version 1 holds family and given name
// of names 0-2 in lines 10-15 and does not use line 31.

#include "catalog/paper_def.h"
#include "core/messages.h"
#include "design/sheet_design.h"
#include "platform/text_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace yk::design {

constexpr int kDesignRecordVersion = 3;
constexpr int kDesignRecordLines = 96; // version 3
constexpr int kOldDesignRecordLines = 64; // versions 1 and 2

// What the reader takes from the rest of the program.
struct DesignReadContext {
    // The recent papers and inscriptions behind the buttons the record selects.
    const std::array<catalog::PaperDef, kRecentSlots> &recentPapers;
    const QStringList &recentInscriptions;
    // The faces a record without its own gets.
    const DefaultFaces &defaultFaces;
    // The folder the photo files live in (NPICT).
    QString photoFolder;
    core::Messages &messages;
    // Loads the photo at the given path into the picture holder, true on
    // success. Without it the file is only checked to be a picture.
    std::function<bool(const QString &path)> loadPhoto = {};
};

enum class DesignReadStatus {
    Complete,
    // The record ended early or held a number that does not parse: what was
    // read before is kept, everything after it stays as the reset left it.
    Damaged,
    // A record of a newer program: the operator was told, only the reset
    // fields changed, and one line was consumed. Read nothing more from the
    // file.
    VersionRejected,
};

struct DesignReadResult {
    DesignReadStatus status = DesignReadStatus::Complete;
    int version = 0; // as read from the first line, 0 when none was
    int damagedLine = 0; // the record line (1-based) where reading stopped
    bool complete() const { return status == DesignReadStatus::Complete; }
};

// Writes one version 3 record of the design.
void writeDesign(platform::TextFileWriter &out, const SheetDesign &design);

// Reads one record into the design; every number is held to its field's
// range (records also come from other shops). A complete record consumes 96 lines
// (64 for versions 1 and 2); a damaged one consumes the rest of its lines
// too when they are there, so a store of records stays in step.
DesignReadResult readDesign(
    platform::TextFileReader &in, SheetDesign &design, const DesignReadContext &context);

// Tells the operator of a file that is neither Shift-JIS nor UTF-8, naming it
// and the line of its first bad byte; the file is read all the same.
void reportUndecodable(
    const platform::TextFileReader &in, const QString &path, core::Messages &messages);

// The fields an older record may lack, set before a record is read: width
// steps, inks and faces, picture files and flags, picture steps, the
// recorded resolution.
void resetForLoad(SheetDesign &design, const DefaultFaces &faces);

} // namespace yk::design
