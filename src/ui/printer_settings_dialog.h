#pragma once
// The printer settings dialog (frmSetPrt, "プリンタ選択"): the printer of the
// first printer slot and how it prints — a standard paper forced, the side
// margins swapped, where a small paper lies on a larger sheet (with a
// sketch), and the printer and density of light-ink printing. The other
// slots pass through unchanged. It works on a copy of the slots; "決定"
// hands them back, "取消" leaves them as they were.

#include "core/app_settings.h"
#include "core/settings_store.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace yk::ui {

class NumberField;
class PlacementSketch;

using PrinterSlots = std::array<core::PrinterSlot, core::AppSettings::kPrinterSlots>;

class PrinterSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // printers: the system's printers in the system's order.
    PrinterSettingsDialog(const PrinterSlots &printerSlots, const QStringList &printers,
        core::SettingsStore *settings = nullptr, QWidget *parent = nullptr);

    // The slots with the shown one stored: "通常使うプリンタ" empties its
    // printer and name; slots 1 to 3 without a printer lose their name.
    PrinterSlots printerSlots() const;

private:
    void showSlot(const core::PrinterSlot &slot);
    void printerChosen(int index);

    PrinterSlots slots_;
    core::SettingsStore *settings_ = nullptr;
    QComboBox *printer_ = nullptr;
    QLineEdit *displayName_ = nullptr;
    QCheckBox *forceStandard_ = nullptr;
    QCheckBox *swapMargins_ = nullptr;
    QScrollBar *across_ = nullptr;
    QScrollBar *along_ = nullptr;
    PlacementSketch *sketch_ = nullptr;
    QComboBox *lightInkPrinter_ = nullptr;
    NumberField *density_ = nullptr;
};

// Opens the dialog over parent on the settings' slots; "決定" stores them in
// the settings (in memory: the file is written by the system settings).
// Placement under "PTSEL". True when stored.
bool showPrinterSettings(QWidget *parent, core::AppSettings &settings, const QStringList &printers,
    core::SettingsStore &store);

} // namespace yk::ui
