#pragma once
// The sheets of a list composed away from the window, for the pictures of
// the batch dialog: a document of its own on the worker's thread, made from
// copies of the shop's data, the design and the printer page taken on the
// window's thread. Nothing of the window's document is touched by the
// worker, and the font engine is the worker thread's own.

#include "sheet/batch_list.h"
#include "sheet/batch_sheet.h"
#include "sheet/printer_page.h"
#include "sheet/shop_data.h"

#include <QImage>

#include <memory>

namespace yk::sheet {

class SheetDocument;

// Everything a worker needs, copied on the window's thread.
struct BatchSeed {
    explicit BatchSeed(const SheetDocument &doc, BatchChecks checks = {});

    ShopData data;
    design::SheetDesign design;
    PrinterPage page;
    BatchChecks checks;
};

class BatchComposer {
public:
    // Made on the thread that composes.
    explicit BatchComposer(const BatchSeed &seed);
    ~BatchComposer();
    BatchComposer(const BatchComposer &) = delete;
    BatchComposer &operator=(const BatchComposer &) = delete;

    struct Composed {
        BatchSheet sheet;
        QImage picture; // the sheet as the preview draws it, 240 pixels high
    };
    Composed compose(const BatchList &list, int row);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace yk::sheet
