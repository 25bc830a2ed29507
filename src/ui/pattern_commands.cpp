/*
 * Connects the composing window's pattern button to the pattern list and applies any pattern the
 * list returns to the sheet.
 */
#include "ui/pattern_commands.h"

#include "pictures/image_holder.h"
#include "render/sheet_composition.h"
#include "sheet/pattern_loading.h"
#include "ui/main_window.h"
#include "ui/pattern_dialog.h"
#include "ui/preview_widget.h"

#include <QCheckBox>
#include <QPushButton>

namespace yk::ui {

void wirePatternCommands(
    MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    auto *button = window.findChild<QPushButton *>(QStringLiteral("cmdPattern"));
    if (!button)
        return;
    // The window and document are captured by reference, so both must outlive the connection,
    // which ends with the window.
    QObject::connect(button, &QPushButton::clicked, &window,
        [&window, &doc, settings] { runPatternCommand(window, doc, settings); });
}

bool runPatternCommand(MainWindow &window, sheet::SheetDocument &doc, core::SettingsStore *settings)
{
    pictures::ImageHolder thumbnail;
    render::captureThumbnail(thumbnail, window.preview()->grabSheet());
    PatternDialog dialog(doc, thumbnail.image(), settings, &window);
    dialog.exec();
    // exec()'s result is ignored: an export closes with reject(), so only loaded() tells whether a
    // pattern came back.
    if (!dialog.loaded())
        return false;
    sheet::applyLoadedPattern(doc, *dialog.loaded());
    if (auto *noBackground = window.findChild<QCheckBox *>(QStringLiteral("chkNoBkg")))
        noBackground->setChecked(false);
    return true;
}

} // namespace yk::ui
