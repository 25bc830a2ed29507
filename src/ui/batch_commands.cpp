/*
 * Adds a batch-print button beside the main window's "cmdPrint" button, in the same grid layout,
 * and connects it to open the batch dialog. Nothing is added when the print button, its parent
 * widget or a grid layout on that parent is missing.
 */
#include "ui/batch_commands.h"

#include "ui/batch_dialog.h"
#include "ui/form_parts.h"
#include "ui/main_window.h"

#include <QGridLayout>
#include <QPushButton>

namespace yk::ui {

void wireBatchCommands(MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    auto *print = window.findChild<QPushButton *>(QStringLiteral("cmdPrint"));
    if (!print || !print->parentWidget())
        return;
    auto *grid = qobject_cast<QGridLayout *>(print->parentWidget()->layout());
    if (!grid)
        return;
    QPushButton *batch = makeButton(print->parentWidget(), QStringLiteral("cmdBatch"),
        QStringLiteral("一括印刷"), QStringLiteral("名前の一覧から一枚ずつ印刷します"));
    batch->setMinimumHeight(print->minimumHeight());
    // "印刷" gives up its last column to the list's print, beside it.
    int row = 0, column = 0, rows = 0, columns = 0;
    // Where print sits, for example row 3, column 0, 1 row, 2 columns: print shrinks to column 0
    // with width 1 and the new button takes column 1. A one-column print instead gets the button
    // in the row below its last row, in the same column.
    grid->getItemPosition(grid->indexOf(print), &row, &column, &rows, &columns);
    if (columns > 1) {
        grid->removeWidget(print);
        grid->addWidget(print, row, column, rows, columns - 1);
        grid->addWidget(batch, row, column + columns - 1, rows, 1);
    } else {
        grid->addWidget(batch, row + rows, column, 1, 1);
    }
    // The lambda keeps window and doc by reference, and settings as a pointer that may be null.
    QObject::connect(batch, &QPushButton::clicked, &window,
        [&window, &doc, settings] { showBatchDialog(&window, doc, settings); });
}

} // namespace yk::ui
