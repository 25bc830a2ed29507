#pragma once
// A catalogue of texts in numbered slots (the front inscriptions, the
// sentences, the phrases): a fixed capacity, shown a page at a time, edited
// in place by the list dialogs. An empty slot holds the empty text.

#include <QString>
#include <QStringList>

namespace yk::catalog {

class SlotList {
public:
    SlotList(int capacity, int pageSize);

    int capacity() const { return int(slots_.size()); }
    int pageSize() const { return pageSize_; }
    // The last page a dialog can show.
    int lastPage() const { return (capacity() - 1) / pageSize_; }

    // The slots in use: at least one more than the last slot that is not the
    // exact empty string (a file's count of lines, or more while a dialog has
    // rounded it up).
    int count() const { return count_; }
    void setCount(int count);
    // Up to the next multiple of the page size (a multiple stays).
    void roundUpCount();
    // One more than the last slot that is not the exact empty string.
    void recount();

    const QString &at(int slot) const { return slots_[slot]; }
    // Stores the text; a text beyond the count extends the count to it.
    void set(int slot, const QString &text);
    // Empty or blanks only: what the dialogs treat as an empty slot.
    bool isBlank(int slot) const { return at(slot).trimmed().isEmpty(); }

    // Every slot after `slot` moves up by one; the last slot becomes empty.
    void removeAt(int slot);
    // The slots from `slot` on move down by one (the last one's text is
    // lost); `slot` becomes empty.
    void insertAt(int slot);

    // The last slot among 0..count-1 that holds exactly the text, -1 when none.
    int findFromEnd(const QString &text) const;
    // Where a text registered without a slot of its own goes: the first slot
    // among 0..count-1 that is the exact empty string, else slot count; -1
    // when that lies beyond the capacity (the list is full).
    int freeSlot() const;
    // The first slot that is blank, -1 when every slot holds a text.
    int firstBlank() const;

private:
    QStringList slots_;
    int pageSize_;
    int count_ = 0;
};

} // namespace yk::catalog
