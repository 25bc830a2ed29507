/*
 * Keeps the four omote.his entries in order of use. load fills them from the file or from a
 * fallback, and save writes all four through the line encoding. pushCurrent shifts entries down to
 * put a text first, and promote reuses it.
 */
#include "catalog/recent_inscriptions.h"

#include "design/line_encoding.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"

#include <algorithm>

namespace yk::catalog {

void RecentInscriptions::load(const QString &path, const QStringList &fallback)
{
    std::optional<platform::TextFileReader> file = platform::TextFileReader::open(path);
    if (!file) {
        for (int k = 0; k < kCount; ++k)
            entries_[size_t(k)] = k < fallback.size() ? fallback[k] : QString();
        return;
    }
    for (QString &entry : entries_) {
        const std::optional<QString> line = file->readLine();
        if (!line)
            break;
        entry = design::decodeLine(*line);
    }
}

bool RecentInscriptions::save(const QString &path, QString *error) const
{
    platform::TextFileWriter out;
    for (const QString &entry : entries_)
        out.rawLine(design::encodeLine(entry));
    return platform::replaceStoreFile(path, out.bytes(), error);
}

QStringList RecentInscriptions::entries() const
{
    return QStringList(entries_.begin(), entries_.end());
}

int RecentInscriptions::pushCurrent(const QString &text)
{
    const auto found = std::find(entries_.begin(), entries_.end(), text);
    // For a new text k is -1, so last is 3 and entry 3 is overwritten. Example: entries A B C D,
    // pushing C gives C A B D and returns 2.
    const int k = found == entries_.end() ? -1 : int(found - entries_.begin());
    const int last = k < 0 ? kCount - 1 : k;
    for (int i = last; i > 0; --i)
        entries_[size_t(i)] = entries_[size_t(i - 1)];
    entries_[0] = text;
    return k;
}

void RecentInscriptions::promote(int k)
{
    if (k < 1 || k >= kCount)
        return;
    // A copy is passed because pushCurrent takes a reference and overwrites entry k while
    // shifting.
    pushCurrent(QString(entries_[size_t(k)]));
}

} // namespace yk::catalog
