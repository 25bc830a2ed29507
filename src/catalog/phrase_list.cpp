/*
 * Reads and writes CSTR.DIC into the PhraseList's slots. load checks the header and the count
 * before clearing anything, so a damaged file keeps the phrases already in memory. save always
 * writes the header, the number 200 and every slot.
 */
#include "catalog/phrase_list.h"

#include "platform/data_lock.h"
#include "platform/text_file.h"

namespace yk::catalog {

namespace {

const QString kHeader = QStringLiteral("CSTR DICTIONARY");

void tellDamaged(core::Messages &messages, const QString &text)
{
    messages.tell(text, QStringLiteral("ファイル異常"), core::MessageIcon::Error);
}

} // namespace

void PhraseList::load(const QString &path, core::Messages &messages)
{
    std::optional<platform::TextFileReader> file = platform::TextFileReader::open(path);
    if (!file)
        return;
    const QString damaged
        = QStringLiteral("固定語句辞書データファイル [%1] が壊れています。").arg(kFileName);
    // A file without a first line reads as an empty string and so counts as damaged.
    if (file->readLine().value_or(QString()) != kHeader) {
        tellDamaged(messages, damaged);
        return;
    }
    // A count that is no number would read as no phrases at all, and the
    // next save would write the shop's dictionary empty.
    std::optional<int> count = file->readInt();
    if (!count) {
        tellDamaged(messages, damaged);
        return;
    }
    // Above 200 the count is clamped after its message; a negative count reads no phrases but
    // still clears every slot.
    if (*count > kPhrases) {
        tellDamaged(messages, QStringLiteral("固定語句数が多すぎます。可能な範囲を読み込みます。"));
        count = kPhrases;
    }
    for (int i = 0; i < kPhrases; ++i)
        set(i, QString());
    // Lines are kept whole, without the line decoding the inscription files use; reading stops at
    // the file's end or after count lines.
    for (int i = 0; i < *count; ++i) {
        const std::optional<QString> line = file->readLine();
        if (!line)
            break;
        set(i, *line);
    }
    recount();
}

bool PhraseList::save(const QString &path, QString *error) const
{
    platform::TextFileWriter out;
    out.rawLine(kHeader);
    out.numberLine(kPhrases);
    for (int i = 0; i < kPhrases; ++i)
        out.rawLine(at(i));
    return platform::replaceStoreFile(path, out.bytes(), error);
}

} // namespace yk::catalog
