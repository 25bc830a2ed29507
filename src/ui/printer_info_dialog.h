#pragma once
// The printer information dialog (frmPTEST, "プリンタ情報"): the current
// printer page's unprintable margins and size in millimetres, for the
// operator who measures a centre-test print. The print job shows it before
// such a print.

#include "core/settings_store.h"
#include "platform/printer_device.h"

#include <QDialog>

namespace yk::ui {

class PrinterInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrinterInfoDialog(const platform::DeviceMetrics &metrics, QWidget *parent = nullptr);
};

// Shows the dialog modally over parent; its placement is kept under "PTEST".
void showPrinterInfo(
    QWidget *parent, const platform::DeviceMetrics &metrics, core::SettingsStore &settings);

} // namespace yk::ui
