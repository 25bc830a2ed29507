/*
 * Loads and saves the two inscription lists held by InscriptionLists. readList fills a freshly
 * sized list line by line through the line decoding. writeList recounts a list, writes its first
 * count slots through the line encoding and hands the bytes to replaceStoreFile. save writes the
 * inscriptions before the sentences and stops at the first failure, so a failed OMOTE.SDT leaves
 * BUNS.SDT unwritten.
 */
#include "catalog/inscription_lists.h"

#include "design/line_encoding.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"

#include <QDir>

namespace yk::catalog {

namespace {

void readList(const QString &path, SlotList &list)
{
    // Rebuilding the list with its own capacity and page size drops what it held, so a missing
    // file leaves it empty rather than stale.
    list = SlotList(list.capacity(), list.pageSize());
    std::optional<platform::TextFileReader> file = platform::TextFileReader::open(path);
    if (!file)
        return;
    int read = 0;
    while (read < list.capacity()) {
        const std::optional<QString> line = file->readLine();
        if (!line)
            break;
        list.set(read, design::decodeLine(*line));
        ++read;
    }
    // The count is the number of lines read, trailing empty lines included; a longer file stops at
    // capacity.
    list.setCount(read);
}

bool writeList(const QString &path, SlotList &list, QString *error)
{
    // Recount first, because only the first count() slots are written.
    list.recount();
    platform::TextFileWriter out;
    for (int i = 0; i < list.count(); ++i)
        out.rawLine(design::encodeLine(list.at(i)));
    return platform::replaceStoreFile(path, out.bytes(), error);
}

} // namespace

QString kindName(InscriptionKind kind)
{
    return kind == InscriptionKind::Inscription ? QStringLiteral("表書") : QStringLiteral("文章");
}

void InscriptionLists::load(const QString &dataFolder)
{
    const QDir folder(dataFolder);
    readList(folder.filePath(kInscriptionFile), inscriptions_);
    readList(folder.filePath(kSentenceFile), sentences_);
    loaded_ = true;
}

bool InscriptionLists::save(const QString &dataFolder, QString *failedFile, QString *error)
{
    const QDir folder(dataFolder);
    for (auto [name, list] :
        {std::pair {kInscriptionFile, &inscriptions_}, std::pair {kSentenceFile, &sentences_}}) {
        // failedFile gets the bare file name, not the full path.
        if (!writeList(folder.filePath(name), *list, error)) {
            if (failedFile)
                *failedFile = name;
            return false;
        }
    }
    return true;
}

} // namespace yk::catalog
