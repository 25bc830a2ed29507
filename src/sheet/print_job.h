#pragma once
// The print job: the sheet the document holds, printed on the selected
// printer in as many copies as asked, then remembered. One routine for the
// window's "印刷" and "薄墨印刷" and for yuikaza-render --print:
//
//   1. the printer confirmed with the operator when a second printer slot is
//      set up; 2. the right-guide reminder for a paper fed against it;
//   3. light ink: every ink grey by the slot's density, for this page only;
//   4. the busy pointer; 5. light ink: the slot's light-ink printer, when it
//      names one; 6. the printer set up for the paper (7. a refusal ends
//      here); 8. the thumbnail of the preview; 9. the centre test's margin
//      report; 10-14. one document with the copies as a job option, the
//      page drawn by the document's one composition at the print origin;
//   15-16. the printer of the slot again, set up for the paper; 19. the
//      paper and the inscription to the front of their recent lists;
//   20. the design into the print history with its thumbnail; 21. the copies
//      back to 1 and the sheet repainted.
//
// The printer and the layout are restored on every path; the shop's ink
// palette is never touched (a light-ink page gets grey inks of its own).

#include "render/left_out.h"
#include "sheet/sheet_document.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace yk::sheet {

// What the job asks of the window around it; every hook may be left empty.
struct PrintJobHooks {
    // The preview as the operator sees it, for the history's thumbnail.
    // Empty: the document draws a preview of its own.
    std::function<QImage()> previewPicture;
    // The printer information dialog, before a centre-test print.
    std::function<void()> showMarginReport;
    // The busy pointer on (true) and off again (false).
    std::function<void(bool)> setBusy;
    // Runs `work` (the page drawn and handed to the printer) and returns when
    // it is done; the window runs it on another thread and keeps repainting
    // meanwhile. Empty: run in place.
    std::function<void(const std::function<void()> &work)> runAside;
};

struct PrintOptions {
    bool lightInk = false;
    // The confirmation, the right-guide reminder and the margin report (not
    // for a script).
    bool interactive = true;
    // The recent lists and the print history (not for a script).
    bool record = true;
    std::optional<int> copies; // the design's count when not given
    QDate today; // the history's date; today when not given
};

enum class PrintOutcome {
    Printed,
    Cancelled, // at the confirmation; nothing changed
    Refused, // the printer cannot take the paper (told by the set-up)
    Failed, // the printer could not start or take the job (told)
};

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    render::LeftOut leftOut; // what the page went out without
    QString outputFile; // the file "PDF出力" wrote
    int historyImage = 0; // the new history entry's thumbnail page; 0 none
};

class PrintJob {
public:
    explicit PrintJob(SheetDocument &document, PrintJobHooks hooks = {});
    PrintResult run(const PrintOptions &options);

private:
    SheetDocument &doc_;
    PrintJobHooks hooks_;
};

// The light-ink grey of a density in percent: 255 − (density × 255) div 100.
int lightInkGrey(int densityPercent);
// The palette of a light-ink page: every entry that grey.
std::array<int, core::AppSettings::kInkCount> lightInkPalette(int densityPercent);

// A preview of the sheet drawn by the document (240 pixels high), for the
// history's thumbnail of a job without a window.
QImage drawnPreview(const SheetDocument &doc);

// The front inscription that asks for the centre test.
const QString &centreTestText();

} // namespace yk::sheet
