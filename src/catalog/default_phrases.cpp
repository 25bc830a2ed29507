#include "catalog/default_phrases.h"

#include "platform/text_file.h"

namespace yk::catalog {

namespace {

constexpr int kPhraseSlots = 200;

// Phrases 0..27 in order: titles, legal forms, then kanji that are hard to
// type (髙 and 﨑 are CP932's IBM extensions).
const char16_t *const kPhrases[] = {
    u"代表取締役",
    u"代表取締役社長",
    u"社長",
    u"取締役",
    u"専務",
    u"常務",
    u"工場長",
    u"支社長",
    u"支店長",
    u"営業所所長",
    u"㈱",
    u"㈲",
    u"株式会社",
    u"有限会社",
    u"合資会社",
    u"社団法人",
    u"財団法人",
    u"医療法人",
    u"宗教法人",
    u"学校法人",
    u"髙",
    u"﨑",
    u"々",
    u"齋藤",
    u"齊藤",
    u"齎藤",
    u"渡邊",
    u"渡邉",
};

} // namespace

QByteArray defaultCstrDic()
{
    platform::TextFileWriter w;
    w.rawLine(QStringLiteral("CSTR DICTIONARY"));
    w.numberLine(kPhraseSlots);
    int written = 0;
    for (const char16_t *phrase : kPhrases) {
        w.rawLine(QString::fromUtf16(phrase));
        ++written;
    }
    for (; written < kPhraseSlots; ++written)
        w.emptyLine();
    return w.bytes();
}

} // namespace yk::catalog
