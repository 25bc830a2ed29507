/*
 * Builds the printer list the operator chooses from, out of the printer slots, and maps between
 * list entries and slot numbers. fromSlots always puts slot 0 first and adds a later slot only
 * when it has a text, so an entry's index and its slot can differ; indexOfSlot and the text
 * searches translate between them. selectedSlot and selectedText read the entry chosen by select,
 * and printerNameForDesign turns that choice back into the name a design stores.
 */
#include "print/printer_list.h"

namespace yk::print {

const QString &PrinterList::systemDefaultText()
{
    static const QString t = QStringLiteral("通常使うプリンタ");
    return t;
}

PrinterList PrinterList::fromSlots(const PrinterSlots &printerSlots)
{
    PrinterList list;
    const core::PrinterSlot &first = printerSlots[0];
    // Slot 0 with no device name shows the system default text even when it has a display name.
    QString text = first.deviceName.isEmpty() ? systemDefaultText()
        : first.displayName.isEmpty()         ? first.deviceName
                                              : first.displayName;
    list.entries_.append({text, 0});
    for (int i = 1; i < static_cast<int>(printerSlots.size()); ++i) {
        const core::PrinterSlot &s = printerSlots[static_cast<size_t>(i)];
        text = s.displayName.isEmpty() ? s.deviceName : s.displayName;
        // Slots with neither name are skipped: with slots 1 and 3 named, the entries hold slots 0,
        // 1, 3 and slot 3 sits at index 2.
        if (!text.isEmpty())
            list.entries_.append({text, i});
    }
    return list;
}

int PrinterList::indexOfSlot(int slot) const
{
    for (int i = 0; i < entries_.size(); ++i)
        if (entries_[i].slot == slot)
            return i;
    // An unknown slot falls back to entry 0, which fromSlots always fills with slot 0.
    return entries_.isEmpty() ? -1 : 0;
}

int PrinterList::firstIndexOfText(const QString &text) const
{
    for (int i = 0; i < entries_.size(); ++i)
        if (entries_[i].text == text)
            return i;
    return -1;
}

int PrinterList::lastIndexOfText(const QString &text) const
{
    for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i)
        if (entries_[i].text == text)
            return i;
    return -1;
}

int PrinterList::selectedSlot() const
{
    if (selected_ < 0 || selected_ >= entries_.size())
        return 0;
    const int slot = entries_[selected_].slot;
    // A negative slot reads as slot 0.
    return slot < 0 ? 0 : slot;
}

QString PrinterList::selectedText() const
{
    if (selected_ < 0 || selected_ >= entries_.size())
        return QString();
    return entries_[selected_].text;
}

QString printerNameForDesign(const PrinterList &list, const PrinterSlots &printerSlots)
{
    const int slot = list.selectedSlot();
    const core::PrinterSlot &s = printerSlots[static_cast<size_t>(slot)];
    if (!s.displayName.isEmpty())
        return s.displayName;
    // Slot 0 without a display name gives the default text even when it names a device, which is
    // why setPrinter maps that text back to slot 0.
    return slot == 0 ? PrinterList::systemDefaultText() : s.deviceName;
}

} // namespace yk::print
