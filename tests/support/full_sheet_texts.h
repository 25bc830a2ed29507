#pragma once
// The texts of a busy sheet, shared by the layout tests and the benchmarks:
// an inscription, six names with their readings, a title, a company, a side
// inscription and the free texts. Each user adds the address and the second
// free texts it needs.

#include "design/sheet_design.h"

#include <QString>

namespace yk::test {

inline void fillFullSheetTexts(design::SheetDesign &d)
{
    d.omoteText = QStringLiteral("御結婚御祝");
    const char16_t *names[]
        = {u"山田 太郎", u"山田 花子", u"鈴木 一郎", u"佐藤 次郎", u"高橋 三郎", u"田中 四郎"};
    const char16_t *readings[] = {u"やまだたろう", u"やまだはなこ", u"すずきいちろう",
        u"さとうじろう", u"たかはしさぶろう", u"たなかしろう"};
    for (int i = 0; i < 6; ++i) {
        d.names[i] = QString::fromUtf16(names[i]);
        d.furigana[i] = QString::fromUtf16(readings[i]);
    }
    d.title = QStringLiteral("代表取締役");
    d.company = QStringLiteral("株式会社ゆいかざ");
    d.soeText = QStringLiteral("謹んで\r\nお祝い申し上げます");
    d.textFree = {QStringLiteral("商売繁盛"), QStringLiteral("千客万来")};
}

} // namespace yk::test
