#include "ui/history_commands.h"

#include "sheet/pattern_loading.h"
#include "ui/form_parts.h"
#include "ui/history_dialog.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

namespace yk::ui {

namespace {

// The first free cell of the commands' grid after its buttons, so the
// button joins the others wherever they end. A button hidden there (the
// card program's, shown only when the shop has one) moves on behind it, so
// that no row holds this button alone.
void placeInCommands(QPushButton *button, QWidget *neighbour)
{
    auto *grid
        = neighbour ? qobject_cast<QGridLayout *>(neighbour->parentWidget()->layout()) : nullptr;
    if (!grid)
        return;
    int row = 0;
    int column = 0;
    int span = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(neighbour), &row, &column, &span, &columnSpan);
    const int columns = 4;
    const auto cellAt = [grid](int at) { return grid->itemAtPosition(at / columns, at % columns); };
    int at = row * columns + column;
    QWidget *hidden = nullptr;
    for (;; ++at) {
        QLayoutItem *item = cellAt(at);
        if (!item)
            break;
        if (item->widget() && item->widget()->isHidden()) {
            hidden = item->widget();
            break;
        }
    }
    button->setParent(neighbour->parentWidget());
    if (hidden) {
        grid->removeWidget(hidden);
        int next = at + 1;
        while (cellAt(next))
            ++next;
        grid->addWidget(hidden, next / columns, next % columns);
    }
    grid->addWidget(button, at / columns, at % columns);
}

} // namespace

void wireHistoryCommands(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    auto *pattern = window.findChild<QPushButton *>(QStringLiteral("cmdPattern"));
    if (!pattern)
        return;
    QPushButton *button = makeButton(pattern->parentWidget(), QStringLiteral("cmdHistory"),
        QStringLiteral("履歴"), QStringLiteral("印刷したのし紙を探して、読み込み・再印刷します"));
    placeInCommands(button, pattern);
    QObject::connect(button, &QPushButton::clicked, &window,
        [&window, &doc, settings] { runHistoryCommand(window, doc, settings); });
}

bool runHistoryCommand(MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    HistoryDialog dialog(doc, settings, &window);
    dialog.exec();
    if (!dialog.loaded())
        return false;
    sheet::applyLoadedPattern(doc, *dialog.loaded());
    if (auto *noBackground = window.findChild<QCheckBox *>(QStringLiteral("chkNoBkg")))
        noBackground->setChecked(false);
    // Printed again the way "印刷" prints, its questions included.
    if (dialog.reprint())
        if (auto *print = window.findChild<QPushButton *>(QStringLiteral("cmdPrint")))
            print->click();
    return true;
}

} // namespace yk::ui
