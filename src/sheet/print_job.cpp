/*
 * Runs one print of the document's sheet. It shows the confirmation and reminders, optionally
 * switches to a light-ink printer with grey inks, sets the printer up for the paper, and draws the
 * page, possibly on another thread. It then updates the recent lists and the print history. Scoped
 * guards pair the busy pointer and the printer switch with their undo on every return, and
 * messages raised while the page is drawn are replayed on the calling thread afterwards.
 */
#include "sheet/print_job.h"

#include "design/print_history.h"
#include "platform/pdf_printer.h"
#include "render/background_buffer.h"
#include "render/photo_layer.h"
#include "render/sheet_composition.h"

#include <QMutex>
#include <QPainter>

#include <vector>

namespace yk::sheet {

namespace {

const QString kPrepareTitle = QStringLiteral("印刷準備");

// Messages of a page drawn away from the window's thread: kept, and shown
// on the window's thread once the page is done.
class DeferredMessages : public core::Messages {
public:
    // Records the message under the mutex, because the page may be drawn on another thread. It
    // answers with the buttons' default without asking anyone.
    core::MessageAnswer show(const QString &text, const QString &title, core::MessageIcon icon,
        core::MessageButtons buttons) override
    {
        QMutexLocker lock(&mutex_);
        kept_.push_back({text, title, icon});
        return core::defaultAnswer(buttons);
    }
    // Called after the work has returned. It forwards each kept message as a plain tell, then
    // empties the list.
    void replay(core::Messages &to)
    {
        for (const Kept &k : kept_)
            to.tell(k.text, k.title, k.icon);
        kept_.clear();
    }

private:
    struct Kept {
        QString text;
        QString title;
        core::MessageIcon icon;
    };
    QMutex mutex_;
    std::vector<Kept> kept_;
};

// The busy pointer for as long as the job runs.
class BusyPointer {
public:
    // An empty hook makes both ends no-ops. Otherwise the pointer is switched off again however
    // run returns.
    explicit BusyPointer(const std::function<void(bool)> &set)
        : set_(set)
    {
        if (set_)
            set_(true);
    }
    ~BusyPointer()
    {
        if (set_)
            set_(false);
    }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    const std::function<void(bool)> &set_;
};

// What the layout of a sheet depends on in the printer page.
struct LayoutPage {
    int dpiX, dpiY, width, height;
    bool operator==(const LayoutPage &) const = default;
};

LayoutPage layoutPage(const SheetDocument &doc)
{
    const print::PrintGeometry &g = doc.page().geometry;
    return {g.dotsPerInchX, g.dotsPerInchY, g.pageWidthDots, g.pageHeightDots};
}

// The light-ink printer for the job's length: switched to when the slot
// names one, and on every way out the printer of before again, set up for
// the paper, with the sheet laid out as it was.
class PrinterSwitch {
public:
    // Does nothing when no light-ink printer is named or no printer is selected. switched_ is true
    // only when the selection succeeded and named a different printer, so choosing the same
    // printer leaves nothing to restore.
    PrinterSwitch(SheetDocument &doc, const QString &lightInkPrinter)
        : doc_(doc)
    {
        print::PrinterSelection &printers = doc_.printers();
        if (lightInkPrinter.isEmpty() || !printers.printer())
            return;
        before_ = printers.printer()->name();
        beforePage_ = layoutPage(doc_);
        savedDesign_ = doc_.design();
        switched_ = printers.selectPrinterByName(lightInkPrinter) && before_ != lightInkPrinter;
    }
    // The order matters. The former printer is selected, set up for the paper and the page
    // refreshed before the saved design is put back and laid out, so that layout uses the restored
    // page.
    ~PrinterSwitch()
    {
        if (!switched_)
            return;
        doc_.printers().selectPrinterByName(before_);
        doc_.printers().applyPaperToPrinter(doc_.design().currentPaper);
        doc_.refreshPage();
        if (relaidOut_) {
            doc_.setDesign(savedDesign_);
            doc_.layOutAll();
        }
    }
    PrinterSwitch(const PrinterSwitch &) = delete;
    PrinterSwitch &operator=(const PrinterSwitch &) = delete;

    bool switched() const { return switched_; }

    // A light-ink printer of another resolution or page keeps the sheet's
    // places only when the sheet is laid out again for it.
    void layOutForNewPage()
    {
        // Must run after the page has been refreshed for the new printer. Example: a switch from
        // 360 dpi to 600 dpi rescales the design to 600 dpi and marks it for restoration.
        if (!switched_ || layoutPage(doc_) == beforePage_)
            return;
        const print::PrintGeometry &g = doc_.page().geometry;
        doc_.editDesign().rescaleToPrinter(g.dotsPerInchX, g.dotsPerInchY);
        relaidOut_ = true;
        doc_.layOutAll();
    }

private:
    SheetDocument &doc_;
    QString before_;
    LayoutPage beforePage_ {};
    design::SheetDesign savedDesign_;
    bool switched_ = false;
    bool relaidOut_ = false;
};

QString selectedPrinterText(const SheetDocument &doc)
{
    return doc.printers().list().selectedText();
}

} // namespace

QImage drawnPreview(const SheetDocument &doc)
{
    const print::PrintGeometry &g = doc.page().geometry;
    if (g.pageWidthDots <= 0 || g.pageHeightDots <= 0)
        return QImage();
    const int height = 240;
    // Keeps the page's aspect at 240 pixels high, computed in 64 bits and never below 1. Example:
    // a 2880 x 4320 dot page gives 2880 x 240 / 4320 = 160, so 160 x 240.
    const QSize size(std::max(1, int(qint64(g.pageWidthDots) * height / g.pageHeightDots)), height);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    render::BackgroundBuffer background;
    background.build(size.width(), size.height(), doc.backgroundSettings());
    render::PhotoLayer photoLayer;
    QPainter painter(&image);
    doc.drawPreview(painter, size, background, photoLayer);
    return image;
}

int lightInkGrey(int densityPercent)
{
    // As 16-bit arithmetic: the product stays within range for 0..100.
    return 255 - int(core::divTrunc(qint64(densityPercent) * 255, 100));
}

std::array<int, core::AppSettings::kInkCount> lightInkPalette(int densityPercent)
{
    // Clamped because a density outside 0..100 would push the grey out of the colour range. Every
    // ink gets the same stored grey.
    const int grey = qBound(0, lightInkGrey(densityPercent), 255);
    std::array<int, core::AppSettings::kInkCount> palette;
    palette.fill(core::storedColourValue(QColor(grey, grey, grey)));
    return palette;
}

const QString &centreTestText()
{
    static const QString t = QStringLiteral("中心試験ー");
    return t;
}

PrintJob::PrintJob(SheetDocument &document, PrintJobHooks hooks)
    : doc_(document)
    , hooks_(std::move(hooks))
{
}

PrintResult PrintJob::run(const PrintOptions &options)
{
    PrintResult result;
    core::Messages &messages = doc_.messages();
    const core::AppSettings &settings = doc_.data().settings;
    print::PrinterSelection &printers = doc_.printers();
    const core::PrinterSlot slot = settings.printerSlots[size_t(printers.currentSlot())];
    const QString lightInkPrinter = options.lightInk ? slot.lightInkDeviceName : QString();

    // Asked only when the second printer slot has a device. The dialog names the light-ink printer
    // if one is used, otherwise the selected printer. Cancel returns before anything has changed.
    if (options.interactive && !settings.printerSlots[1].deviceName.isEmpty()) {
        const QString name
            = lightInkPrinter.isEmpty() ? selectedPrinterText(doc_) : lightInkPrinter;
        if (messages.show(QStringLiteral("印刷するプリンタ 『%1』").arg(name), kPrepareTitle,
                core::MessageIcon::None, core::MessageButtons::OkCancel)
            != core::MessageAnswer::Ok) {
            result.outcome = PrintOutcome::Cancelled;
            return result;
        }
    }
    if (options.interactive
        && (doc_.design().currentPaper.flags & catalog::PaperDef::kFlagRightGuide))
        messages.tell(QStringLiteral("右側の用紙ガイドを右端によせて下さい"), kPrepareTitle,
            core::MessageIcon::None);

    // The page's own settings: the shop's, with grey inks for light ink.
    core::AppSettings pageSettings = settings;
    if (options.lightInk)
        pageSettings.inkPalette = lightInkPalette(slot.lightInkDensity);

    // Started after the dialogs, so the operator answers without a busy pointer. It stays on
    // through the recording until run returns.
    BusyPointer busy(hooks_.setBusy);
    QImage thumbnail;
    {
        // The inner scope ends the printer switch before recording, so the history receives the
        // design as restored for the slot's printer.
        PrinterSwitch lightInk(doc_, lightInkPrinter);
        const core::Outcome setUp = printers.applyPaperToPrinter(doc_.design().currentPaper);
        doc_.refreshPage();
        // An ended program, a refused paper or a missing printer ends the job as Refused. The
        // switch still restores the former printer on this return.
        if (setUp == core::Outcome::EndProgram || doc_.page().geometry.paperRefused
            || !printers.printer()) {
            result.outcome = PrintOutcome::Refused;
            return result;
        }
        // A changed page can be detected only after refreshPage has read the light-ink printer's
        // geometry.
        lightInk.layOutForNewPage();

        if (options.record) {
            const QImage preview
                = hooks_.previewPicture ? hooks_.previewPicture() : drawnPreview(doc_);
            pictures::ImageHolder holder;
            if (render::captureThumbnail(holder, preview))
                thumbnail = holder.image();
        }

        if (options.interactive && doc_.design().omoteText == centreTestText()
            && hooks_.showMarginReport)
            hooks_.showMarginReport();

        platform::PrinterDevice &device = *printers.printer();
        device.setCopies(options.copies.value_or(doc_.design().copies));
        DeferredMessages pageMessages;
        bool started = false;
        bool handedOver = false;
        const SheetDocument::PrinterPageOptions pageOptions {&pageSettings, &pageMessages};
        // Everything is captured by reference. The two flags tell afterwards whether a page began
        // and whether the document was handed over; endDocument is not reached without a painter.
        const auto work = [&] {
            QPainter *painter = device.beginPage();
            started = painter != nullptr;
            if (!started)
                return;
            result.leftOut = doc_.drawPrinterPage(*painter, pageOptions);
            handedOver = device.endDocument();
        };
        if (hooks_.runAside)
            hooks_.runAside(work);
        else
            work();
        // Replayed here, on the caller's thread, once the work has finished, whichever way it ran.
        pageMessages.replay(messages);

        if (!started || !handedOver) {
            messages.tell(started ? QStringLiteral("プリンタ [%1] に印刷を渡せませんでした。"
                                                   "プリンタの電源と接続を確かめてください。")
                                        .arg(device.name())
                                  : QStringLiteral("プリンタ [%1] で印刷を始められませんでした。"
                                                   "プリンタの電源と接続を確かめてください。")
                                        .arg(device.name()),
                core::applicationTitle(), core::MessageIcon::Error);
            result.outcome = PrintOutcome::Failed;
            return result;
        }
        if (auto *pdf = dynamic_cast<platform::PdfPrinter *>(&device))
            result.outputFile = pdf->lastFile();
        result.outcome = PrintOutcome::Printed;
    }

    if (options.record) {
        // Recording comes after the printer restore. An inscription of only blanks is not applied,
        // and the design is appended with the given date or today's.
        doc_.pushCurrentPaper();
        const design::SheetDesign &d = doc_.design();
        if (d.hasOmote && !d.omoteText.trimmed().isEmpty())
            doc_.applyInscription(d.omoteText);
        const design::PrintHistory history(doc_.data().paths.dataFolder());
        const design::PrintHistory::Appended added = history.append(doc_.design(),
            options.today.isValid() ? options.today : QDate::currentDate(), thumbnail);
        // A failed append is told; otherwise any thumbnail write error is told separately. The
        // entry's thumbnail page is stored in either case.
        if (added.status == design::PrintHistory::Appended::Status::Failed)
            tellWriteFailed(messages, design::PrintHistory::fileName(), added.error);
        else if (!added.thumbnailError.isEmpty())
            tellWriteFailed(
                messages, design::PrintHistory::thumbnailFileName(), added.thumbnailError);
        result.historyImage = added.imageNumber;
        doc_.setCopies(1);
    }
    // Reached only after a successful print, because every early return above skips this rebuild.
    doc_.rebuildBackground();
    return result;
}

} // namespace yk::sheet
