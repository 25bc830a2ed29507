#pragma once
// The printer as the rest of the program sees it: one selected printer with
// its paper list, page set-up, page metrics and one page to draw on. Three
// kinds stand behind it: the system's printers (CUPS), the built-in PDF
// printer and a simulated printer for tests.
//
// Units follow the printer interface the layout was tuned on: paper sizes in
// tenths of a millimetre (portrait, width across), page sizes in twips
// (1/1440 inch) as seen in the current orientation, metrics in device dots.
// The painter of a page has its origin at the top-left of the printable area
// (PHYSICALOFFSETX/Y on the paper) and draws in dots.

#include <QList>
#include <QString>

class QPainter;

namespace yk::platform {

// Paper codes of the printer interface. The standard sizes carry their
// well-known numbers; a printer's other papers get codes above kUserDefined.
namespace paper_code {
constexpr int kA3 = 8;
constexpr int kA4 = 9;
constexpr int kA5 = 11;
constexpr int kB4 = 12; // JIS B4, 257 x 364
constexpr int kB5 = 13; // JIS B5, 182 x 257
constexpr int kA2 = 66;
constexpr int kUserDefined = 256;
} // namespace paper_code

struct PaperEntry {
    int code = 0;
    int widthTenthMm = 0; // portrait: the shorter side
    int lengthTenthMm = 0; // portrait: the longer side
    QString name;
    bool operator==(const PaperEntry &) const = default;
};

enum class PageOrientation { Portrait, Landscape };

// The device capabilities of the current page, in dots.
struct DeviceMetrics {
    int logPixelsX = 0; // LOGPIXELSX: dots per inch across
    int logPixelsY = 0; // LOGPIXELSY
    int physicalOffsetX = 0; // PHYSICALOFFSETX: unprintable left margin
    int physicalOffsetY = 0; // PHYSICALOFFSETY: unprintable top margin
    int physicalWidth = 0; // PHYSICALWIDTH: the whole page
    int physicalHeight = 0; // PHYSICALHEIGHT
    int horzRes = 0; // HORZRES: printable width
    int vertRes = 0; // VERTRES: printable height
    int bitsPixel = 0; // BITSPIXEL
    int planes = 0; // PLANES
    bool operator==(const DeviceMetrics &) const = default;
};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    virtual QString name() const = 0;

    // The papers the printer offers, in the driver's order.
    virtual QList<PaperEntry> papers() const = 0;

    virtual void setOrientation(PageOrientation o) = 0;
    virtual PageOrientation orientation() const = 0;

    // Selects a paper of the list, or kUserDefined for a page of the size set
    // by setUserPageSizeTwips. False when the printer refuses the code.
    virtual bool setPaperCode(int code) = 0;
    // The code of the page as the printer now has it (kUserDefined for a page
    // of no listed size).
    virtual int paperCode() const = 0;
    // Sets the user-defined page, width across and height along the page as
    // seen in the current orientation. Only meaningful after
    // setPaperCode(kUserDefined) succeeded.
    virtual void setUserPageSizeTwips(int widthTwips, int heightTwips) = 0;

    // The page as the printer now has it, in the current orientation.
    virtual double pageWidthTwips() const = 0;
    virtual double pageHeightTwips() const = 0;

    virtual DeviceMetrics metrics() const = 0;
    double twipsPerDotX() const { return 1440.0 / metrics().logPixelsX; }
    double twipsPerDotY() const { return 1440.0 / metrics().logPixelsY; }

    virtual void setCopies(int copies) = 0;

    // Opens the document and its one page; the painter stays the device's
    // and is valid until endDocument. Null when the page cannot be opened.
    virtual QPainter *beginPage() = 0;
    // Ends the page begun and starts another of the same document (a list
    // of sheets printed as one job); the painter stays the same. False when
    // no document is open or the device cannot start the page.
    virtual bool newPage() = 0;
    // Ends the document and hands it over (to the spooler, to the file).
    // False when it could not be handed over.
    virtual bool endDocument() = 0;
};

} // namespace yk::platform
