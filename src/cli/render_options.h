#pragma once
// The command line of yuikaza-render: which design, which data folder and
// printer, and the one thing to do with the sheet.
//
//   yuikaza-render [--data-dir DIR] [--printer NAME] [DESIGN] --out FILE.pdf|FILE.png [--dpi N]
//   yuikaza-render [--data-dir DIR] [DESIGN] --preview WIDTHxHEIGHT --out FILE.png
//   yuikaza-render [--data-dir DIR] [--printer NAME] [DESIGN] --print [--copies N]
//   yuikaza-render [--data-dir DIR] [DESIGN] --dump-design | --layout | --write-design FILE
//   yuikaza-render [--data-dir DIR] [--printer NAME] [DESIGN] --batch LIST.csv --out
//   FILE.pdf|--print
// --strict, with any of them: a missing picture is an error.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace yk::cli {

enum class RenderAction {
    Out, // the printer page to a PDF or PNG file
    Preview, // the screen surface to a PNG file
    Print, // the printer page to the printer
    DumpDesign, // the design as read, as JSON on standard output
    Layout, // the page geometry and the element rectangles as JSON
    WriteDesign, // the design as read, as a version 3 record
};

enum class OutFormat { Pdf, Png };

struct RenderOptions {
    QString dataDir; // empty: the program's own data folder
    QString printer; // empty: the printer of slot 0, as the program chooses it
    QString design; // empty: NOSHI.DEF of the data folder
    RenderAction action = RenderAction::Out;
    QString outFile; // --out or --write-design
    OutFormat format = OutFormat::Pdf;
    std::optional<int> dpi; // PNG of the printer page only
    QSize previewSize; // --preview
    std::optional<int> copies; // --print only; without it the design's own count
    // A picture of the design the data folder lacks or cannot read fails the
    // run (nothing is written) instead of being left out with a word.
    bool strict = false;
    QString batchFile; // --batch: one sheet per row of this list (--out PDF or --print)

    static constexpr int kMinDpi = 10;
    static constexpr int kMaxDpi = 2400;
    static constexpr int kMinCopies = 1;
    static constexpr int kMaxCopies = 99;
    static constexpr int kMaxPreviewSide = 2000; // a screen picture; its buffer is twice as large
};

struct ParsedArguments {
    std::optional<RenderOptions> options; // set when the arguments are usable
    bool helpAsked = false;
    QString error; // in the program's words, when neither of the above
};

// Parses the arguments after the program name.
ParsedArguments parseRenderArguments(const QStringList &arguments);

// The usage text printed by --help and after an argument error.
QString renderUsage();

} // namespace yk::cli
