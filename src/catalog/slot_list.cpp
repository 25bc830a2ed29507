/*
 * Keeps the slot texts in a list whose length stays the capacity given at construction: each
 * removal appends an empty slot and each insertion drops the last one. The count is moved by set,
 * setCount, roundUpCount, recount and insertAt. Of these, recount reads the texts back and
 * setCount clamps its input, while roundUpCount goes through setCount.
 */
#include "catalog/slot_list.h"

#include <algorithm>

namespace yk::catalog {

SlotList::SlotList(int capacity, int pageSize)
    : pageSize_(pageSize)
{
    slots_.resize(capacity);
}

void SlotList::setCount(int count)
{
    count_ = std::clamp(count, 0, capacity());
}

void SlotList::roundUpCount()
{
    // For example, with a page size of 10, a count of 7 becomes (7 + 9) / 10 * 10 = 10, while 20
    // stays 20 and 0 stays 0; setCount then clamps the result to the capacity.
    setCount((count_ + pageSize_ - 1) / pageSize_ * pageSize_);
}

void SlotList::recount()
{
    int last = capacity() - 1;
    while (last >= 0 && slots_[last].isEmpty())
        --last;
    count_ = last + 1;
}

void SlotList::set(int slot, const QString &text)
{
    slots_[slot] = text;
    if (slot >= count_ && !text.isEmpty())
        count_ = slot + 1;
}

void SlotList::removeAt(int slot)
{
    slots_.removeAt(slot);
    // Appending the empty text keeps the capacity unchanged after the removal.
    slots_.append(QString());
}

void SlotList::insertAt(int slot)
{
    slots_.insert(slot, QString());
    slots_.removeLast();
    // A text moved past the count stays counted, so a later registration
    // at the count cannot overwrite it.
    if (slot < count_)
        count_ = std::min(count_ + 1, capacity());
}

int SlotList::findFromEnd(const QString &text) const
{
    for (int i = std::min(count_, capacity()) - 1; i >= 0; --i)
        if (slots_[i] == text)
            return i;
    return -1;
}

int SlotList::freeSlot() const
{
    // Only the exact empty string counts here, so a slot of blanks is not reused; firstBlank
    // instead accepts blanks.
    for (int i = 0; i < count_; ++i)
        if (slots_[i].isEmpty())
            return i;
    return count_ < capacity() ? count_ : -1;
}

int SlotList::firstBlank() const
{
    for (int i = 0; i < capacity(); ++i)
        if (isBlank(i))
            return i;
    return -1;
}

} // namespace yk::catalog
