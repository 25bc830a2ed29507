/*
 * Builds the default bytes of OMOTE.SDT, omote.his and BUNS.SDT from built-in tables through
 * platform::TextFileWriter. OMOTE.SDT gets each inscription as a quoted line, omote.his each
 * recent inscription as a raw line, and BUNS.SDT each sentence on one line, followed by empty
 * lines for unused sentence slots.
 */
#include "catalog/default_inscriptions.h"

#include "platform/text_file.h"

#include <QStringList>

namespace yk::catalog {

namespace {

// The blanks inside the inscriptions are U+0020 and part of the data.
const char16_t *const kInscriptions[] = {
    u"御 祝",
    u"内 祝",
    u"快気祝",
    u"志",
    u"満中陰志",
    u"御中元",
    u"御歳暮",
    u"粗供養",
    u"粗 品",
    u"記念品",
    u"賞",
    u"寿",
    u"壽",
    u"粗 酒",
    u"上棟祝",
    u"祝竣工",
    u"御入学祝",
    u"御卒業祝",
    u"御開店祝",
    u"御結婚祝",
    u"優 勝",
    u"準優勝",
    u"参加賞",
    u"ブービー賞",
    u"ドラコン賞",
    u"ニアピン賞",
    u"第一位",
    u"第二位",
    u"第三位",
    u"第四位",
    u"第五位",
    u"第六位",
    u"第七位",
    u"第八位",
    u"第九位",
    u"第十位",
    u"第１位",
    u"第２位",
    u"第３位",
    u"第４位",
    u"第５位",
    u"第６位",
    u"第７位",
    u"第８位",
    u"第９位",
    u"第    位",
};

// The fourth entry is not one of kInscriptions.
const char16_t *const kRecentInscriptions[] = {u"内 祝", u"御 祝", u"御中元", u"表 書"};

// Each sentence as its lines; in the file the lines are joined by a TAB,
// the line encoding of a multi-line text.
const std::initializer_list<const char16_t *> kSentences[] = {
    {u"御結婚", u"  おめでとう", u"    ございます"},
    {u"このたびは出産に際し", u"  ご丁寧なお祝をいただき", u"     誠にありがとう",
        u"                ございました"},
    {u"先日は ご丁寧な", u"   お祝いをいただき", u"   誠にありがとう", u"       ございました"},
    {u"病中は過分な", u"  お心配りをいただき", u"   誠にありがとう", u"         ございました"},
    {u"このたびご丁寧な", u"   お見舞いをいただき", u"  心から感謝", u"        しております"},
    {u"このたびはご多忙にもかかわらず", u"    故人法要に際しまして", u" 御芳志賜りまことに有り難く",
        u"      深くお礼申し上げます"},
};
// BUNS.SDT thus ends with 6 + 40 = 46 lines.
constexpr int kEmptySentenceSlots = 40;

} // namespace

QByteArray defaultOmoteSdt()
{
    platform::TextFileWriter w;
    for (const char16_t *text : kInscriptions)
        w.quotedLine({QString::fromUtf16(text)});
    return w.bytes();
}

QByteArray defaultOmoteHis()
{
    platform::TextFileWriter w;
    // Raw lines carry no quotes, unlike OMOTE.SDT.
    for (const char16_t *text : kRecentInscriptions)
        w.rawLine(QString::fromUtf16(text));
    return w.bytes();
}

QByteArray defaultBunsSdt()
{
    platform::TextFileWriter w;
    for (const auto &lines : kSentences) {
        QStringList parts;
        for (const char16_t *line : lines)
            parts << QString::fromUtf16(line);
        // A sentence of three lines becomes one line with two TABs.
        w.rawLine(parts.join(u'\t'));
    }
    for (int i = 0; i < kEmptySentenceSlots; ++i)
        w.emptyLine();
    return w.bytes();
}

} // namespace yk::catalog
