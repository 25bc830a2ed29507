#pragma once
// The four front inscriptions used most recently (omote.his), index 0 the
// most recent; they caption the inscription buttons of the main window.
//
// omote.his: exactly four lines, entries 0 to 3, each a text in its one-line
// form (line breaks encoded), unquoted.

#include <QString>
#include <QStringList>

#include <array>

namespace yk::catalog {

class RecentInscriptions {
public:
    static constexpr int kCount = 4;
    static inline const QString kFileName = QStringLiteral("omote.his");

    // Reads omote.his. When it cannot be opened the entries become
    // `fallback` (the first inscriptions of the list); entries a short file
    // lacks keep what they held before.
    void load(const QString &path, const QStringList &fallback);
    bool save(const QString &path, QString *error = nullptr) const;

    const QString &at(int k) const { return entries_[static_cast<size_t>(k)]; }
    QStringList entries() const;

    // Brings the text to the front: an entry equal to it leaves its place
    // (the entries before it move one place down); otherwise entry 3 is
    // dropped. Returns the index it was found at, -1 when it was new.
    int pushCurrent(const QString &text);
    // Moves entry k (1..3) to the front; any other value changes nothing.
    void promote(int k);

private:
    std::array<QString, kCount> entries_ {};
};

} // namespace yk::catalog
