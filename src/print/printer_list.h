#pragma once
// The printer list the operator chooses from: one entry per configured
// printer slot, carrying its slot number. The main window's combo box shows
// it; this is its content and selection.

#include "core/app_settings.h"

#include <QList>
#include <QString>

#include <array>

namespace yk::print {

using PrinterSlots = std::array<core::PrinterSlot, core::AppSettings::kPrinterSlots>;

struct PrinterListEntry {
    QString text;
    int slot = 0;
    bool operator==(const PrinterListEntry &) const = default;
};

class PrinterList {
public:
    // The text of slot 0 when it names no printer (the system default).
    static const QString &systemDefaultText();

    // The entries for the slots: slot 0 always, slots 1..3 when they have a
    // text. Nothing is selected.
    static PrinterList fromSlots(const PrinterSlots &printerSlots);

    const QList<PrinterListEntry> &entries() const { return entries_; }
    int selected() const { return selected_; } // -1: none
    void select(int index) { selected_ = index; }

    // The entry of a slot, else the first entry; -1 for an empty list.
    int indexOfSlot(int slot) const;
    // The first / last entry with exactly this text; -1 for none.
    int firstIndexOfText(const QString &text) const;
    int lastIndexOfText(const QString &text) const;

    // The selected entry's slot; 0 when nothing is selected.
    int selectedSlot() const;
    QString selectedText() const;

private:
    QList<PrinterListEntry> entries_;
    int selected_ = -1;
};

// The name that identifies the selected entry, as a design stores it: the
// slot's display name, else its printer (slots 1..3) or "通常使うプリンタ"
// (slot 0).
QString printerNameForDesign(const PrinterList &list, const PrinterSlots &printerSlots);

} // namespace yk::print
