/*
 * Gives each worker thread a private SheetDocument built from a BatchSeed. The seed copies the
 * window document's shop data, design and printer page on the window's thread. Impl owns those
 * copies together with a printer system that lists and opens nothing and a message sink that
 * answers every box with its default. compose runs composeBatchSheet on that private document and
 * then draws its preview, so a row's refusal and its picture come from the same layout.
 */
#include "sheet/batch_composer.h"

#include "platform/printer_system.h"
#include "sheet/print_job.h"
#include "sheet/sheet_document.h"

namespace yk::sheet {

namespace {

// The worker's document asks no printer; its page is the window's.
class NoPrinters : public platform::PrinterSystem {
public:
    QStringList printerNames() const override { return {}; }
    QString defaultPrinterName() const override { return {}; }
    std::unique_ptr<platform::PrinterDevice> open(const QString &) const override
    {
        return nullptr;
    }
};

// A worker opens no message box; what the sheet lacks shows in its picture.
class QuietMessages : public core::Messages {
public:
    core::MessageAnswer show(
        const QString &, const QString &, core::MessageIcon, core::MessageButtons buttons) override
    {
        return core::defaultAnswer(buttons);
    }
};

} // namespace

BatchSeed::BatchSeed(const SheetDocument &doc, BatchChecks c)
    : data(doc.data())
    , design(doc.design())
    , page(doc.page())
    , checks(std::move(c))
{
}

// Member order matters: doc is built from data, printers and messages, so they are declared before
// it. Because members are destroyed in reverse order, they also outlive it.
class BatchComposer::Impl {
public:
    explicit Impl(const BatchSeed &seed)
        : data(seed.data)
        , design(seed.design)
        , checks(seed.checks)
        , doc(data, printers, messages)
    {
        doc.usePage(seed.page);
    }

    ShopData data;
    design::SheetDesign design;
    BatchChecks checks;
    NoPrinters printers;
    QuietMessages messages;
    SheetDocument doc;
};

BatchComposer::BatchComposer(const BatchSeed &seed)
    : impl_(std::make_unique<Impl>(seed))
{
}

BatchComposer::~BatchComposer() = default;

BatchComposer::Composed BatchComposer::compose(const BatchList &list, int row)
{
    Composed c;
    c.sheet = composeBatchSheet(impl_->doc, impl_->design, list, row, impl_->checks);
    c.picture = drawnPreview(impl_->doc);
    return c;
}

} // namespace yk::sheet
