/*
 * Clears the printer names of slots 0 and 1 that name no installed printer.
 */
#include "core/app_settings.h"

namespace yk::core {

bool validatePrinterNames(AppSettings &settings, const QStringList &installedPrinters)
{
    auto installed = [&](const QString &name) {
        // An empty name never counts as installed, and the match is case-sensitive.
        return !name.isEmpty() && installedPrinters.contains(name, Qt::CaseSensitive);
    };
    PrinterSlot &first = settings.printerSlots[0];
    PrinterSlot &second = settings.printerSlots[1];
    const bool firstKept = installed(first.deviceName);
    if (!firstKept)
        first.deviceName.clear();
    if (!installed(second.deviceName))
        second.deviceName.clear();
    // The result reflects slot 0 alone; a cleared slot 1 does not change it.
    return firstKept;
}

} // namespace yk::core
