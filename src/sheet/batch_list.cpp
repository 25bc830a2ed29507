/*
 * Reads a customer list into a BatchList. readBatchList loads the file, and parseBatchList picks
 * the encoding from the bytes and the separator from the first line. splitRows cuts the text into
 * CSV-style rows, and the first row becomes the header, whose names batchFieldForHeader maps to
 * fields through normalisedHeader. The columns vector runs parallel to the header: mapColumn lets
 * the caller fill its gaps, and cell reads a row's value through it. batchFieldName goes the other
 * way, giving a field's header name for messages.
 */
#include "sheet/batch_list.h"

#include "platform/code_page.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace yk::sheet {

namespace {

// A list larger than this is no customer list (and would hold the whole
// file in memory twice).
constexpr qint64 kMaxListBytes = 64 * 1024 * 1024;

// Full-width digits and letters to their ASCII forms, spaces dropped, so
// "名前１", "名前 1" and "名前1" name the same field.
QString normalisedHeader(const QString &header)
{
    QString out;
    for (QChar c : header.trimmed()) {
        const char16_t u = c.unicode();
        // The full-width block U+FF01..U+FF5E sits 0xFEE0 above ASCII 0x21..0x7E, so '１' (U+FF11)
        // becomes '1' (U+0031). The ideographic space is outside that block, but isSpace drops it
        // below.
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        if (c.isSpace())
            continue;
        out.append(c);
    }
    return out;
}

// Splits the text into rows of fields at the separator; quotes as CSV has
// them. A line break inside quotes stays in the field.
QList<QStringList> splitRows(const QString &text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool anyInRow = false;
    const auto endField = [&] {
        row.append(field);
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        // A line holding a single blank field is dropped, so empty lines and a trailing line break
        // add no rows. A line of bare separators such as ",," has several fields and is kept.
        const bool blank = row.size() == 1 && row.front().trimmed().isEmpty();
        if (!blank)
            rows.append(row);
        row.clear();
        anyInRow = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote is one literal quote. A single quote closes the
                // quotes, but the field goes on, so text after the closing quote is appended to
                // it.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        // A quote opens quoting only at a field's start, and any blanks before it are discarded. A
        // quote met inside unquoted text is kept as an ordinary character.
        if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            anyInRow = true;
        } else if (c == separator) {
            endField();
            anyInRow = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one break; a lone CR or LF also ends the row.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRow();
        } else {
            field.append(c);
            anyInRow = true;
        }
    }
    // Text without a final line break still yields its last row. anyInRow also catches a last line
    // that ends in a separator or in an empty quoted field.
    if (anyInRow || !field.isEmpty())
        endRow();
    return rows;
}

} // namespace

QString batchFieldName(BatchField field)
{
    const int f = int(field);
    // This relies on the enum order: Name1..Name6 come first, then Furigana1..Furigana6. So Name3
    // gives "名前3" and Furigana2 gives "ふりがな2".
    if (f <= int(BatchField::Name6))
        return QStringLiteral("名前%1").arg(f - int(BatchField::Name1) + 1);
    if (f <= int(BatchField::Furigana6))
        return QStringLiteral("ふりがな%1").arg(f - int(BatchField::Furigana1) + 1);
    switch (field) {
    case BatchField::Company:
        return QStringLiteral("会社名");
    case BatchField::Title:
        return QStringLiteral("役職");
    case BatchField::Address:
        return QStringLiteral("住所");
    case BatchField::Omote:
        return QStringLiteral("表書");
    case BatchField::Soe:
        return QStringLiteral("添書");
    case BatchField::Free1:
        return QStringLiteral("フリー1");
    case BatchField::Free2:
        return QStringLiteral("フリー2");
    case BatchField::Copies:
        return QStringLiteral("枚数");
    default:
        return QString();
    }
}

std::optional<BatchField> batchFieldForHeader(const QString &header)
{
    QString h = normalisedHeader(header);
    // A name or reading without a number is the first line's.
    for (const QString &stem :
        {QStringLiteral("名前"), QStringLiteral("氏名"), QStringLiteral("ふりがな"),
            QStringLiteral("フリガナ"), QStringLiteral("よみがな"), QStringLiteral("ヨミガナ")}) {
        if (h == stem)
            h += QLatin1Char('1');
    }
    for (int line = 1; line <= 6; ++line) {
        const QString n = QString::number(line);
        for (const QString &stem : {QStringLiteral("名前"), QStringLiteral("氏名")})
            if (h == stem + n)
                return BatchField(int(BatchField::Name1) + line - 1);
        for (const QString &stem : {QStringLiteral("ふりがな"), QStringLiteral("フリガナ"),
                 QStringLiteral("よみがな"), QStringLiteral("ヨミガナ")})
            if (h == stem + n)
                return BatchField(int(BatchField::Furigana1) + line - 1);
    }
    struct Spelling {
        const char16_t *text;
        BatchField field;
    };
    static const Spelling spellings[] = {
        {u"会社名", BatchField::Company},
        {u"会社", BatchField::Company},
        {u"社名", BatchField::Company},
        {u"役職", BatchField::Title},
        {u"肩書", BatchField::Title},
        {u"肩書き", BatchField::Title},
        {u"住所", BatchField::Address},
        {u"表書", BatchField::Omote},
        {u"表書き", BatchField::Omote},
        {u"添書", BatchField::Soe},
        {u"添書き", BatchField::Soe},
        {u"フリー1", BatchField::Free1},
        {u"フリー2", BatchField::Free2},
        {u"枚数", BatchField::Copies},
        {u"部数", BatchField::Copies},
        {u"印刷枚数", BatchField::Copies},
    };
    // Only exact matches count after normalisation; no prefix matching is done, which is why both
    // 肩書 and 肩書き are listed.
    for (const Spelling &s : spellings)
        if (h == QString::fromUtf16(s.text))
            return s.field;
    return std::nullopt;
}

QStringList BatchList::unmappedColumns() const
{
    QStringList out;
    // header and columns have the same length because parseBatchList builds one column entry per
    // header cell.
    for (size_t c = 0; c < columns.size(); ++c)
        if (!columns[c])
            out.append(header.value(int(c)));
    return out;
}

void BatchList::mapColumn(int column, std::optional<BatchField> field)
{
    // A column index outside the columns is ignored.
    if (column >= 0 && size_t(column) < columns.size())
        columns[size_t(column)] = field;
}

std::optional<QString> BatchList::cell(int row, BatchField field) const
{
    // Every column mapped to the field is visited, and the last one wins. A row shorter than the
    // header gives an empty string rather than nullopt, because QStringList::value returns a
    // default. rows.at expects a valid row index.
    std::optional<QString> value;
    const QStringList &r = rows.at(row);
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c] == field)
            value = r.value(int(c)).trimmed();
    return value;
}

BatchListRead parseBatchList(const QByteArray &bytes)
{
    BatchListRead read;
    BatchList list;
    QString text;
    // With a byte-order mark, a failed strict decode falls back to lenient UTF-8 of the bytes
    // after the mark, never to Shift-JIS.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        list.encoding = BatchEncoding::Utf8Bom;
        text = platform::fromUtf8Strict(bytes).value_or(QString::fromUtf8(bytes.mid(3)));
    } else if (const std::optional<QString> utf8 = platform::fromUtf8Strict(bytes)) {
        list.encoding = BatchEncoding::Utf8;
        text = *utf8;
    } else {
        // Shift-JIS text is almost never valid UTF-8 throughout.
        list.encoding = BatchEncoding::ShiftJis;
        text = platform::fromSjis(bytes);
    }
    // Removes a byte-order mark left at the start of the text by whichever decoding ran.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // The header tells the separator: a tab in it makes a tab-separated list.
    const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString firstLine = lineEnd < 0 ? text : text.left(lineEnd);
    list.separator = firstLine.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');

    QList<QStringList> rows = splitRows(text, list.separator);
    // Text that is empty or only blank lines gives no rows, and the error comes back with no list.
    if (rows.isEmpty()) {
        read.error = QStringLiteral("一覧に見出しの行がありません。");
        return read;
    }
    // The header's cell count fixes the number of columns; extra cells in longer data rows are
    // never read by cell.
    list.header = rows.takeFirst();
    for (const QString &h : list.header)
        list.columns.push_back(batchFieldForHeader(h));
    list.rows = std::move(rows);
    read.list = std::move(list);
    return read;
}

BatchListRead readBatchList(const QString &path)
{
    QFile file(path);
    BatchListRead read;
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("一覧ファイル [%1] を読めませんでした。%2")
                         .arg(shown, file.errorString());
        return read;
    }
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxListBytes) {
        read.error = QStringLiteral("一覧ファイル [%1] が大きすぎます。").arg(shown);
        return read;
    }
    return parseBatchList(file.readAll());
}

} // namespace yk::sheet
