/*
 * Decodes a data file's bytes into one string and walks it with a single position. readLine takes
 * the rest of a line, and readField takes one field ending at a comma or a line end. readDouble,
 * readNumber and readInt each narrow the field below them and consume it whether or not it holds a
 * number. The writer collects lines as Shift-JIS bytes with CR LF ends and hands them to
 * replaceFile only in commit.
 */
#include "platform/text_file.h"

#include "core/numeric.h"
#include "platform/code_page.h"
#include "platform/work_file.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace yk::platform {

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
bool isLineEndChar(QChar c)
{
    return c == u'\r' || c == u'\n';
}
} // namespace

namespace {

// The line (from 1) of the first U+FFFD, the way readLine counts lines.
int lineOfFirstReplacement(const QString &text)
{
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar::ReplacementCharacter)
            return line;
        if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            ++line;
    }
    return 0;
}

} // namespace

TextFileReader::TextFileReader(const QByteArray &bytes)
    : text_(fromSjis(bytes))
{
    // CP932 maps nothing to U+FFFD: one in the text is a byte it lacks.
    if (!text_.contains(QChar::ReplacementCharacter))
        return;
    // UTF-8 is tried only once Shift-JIS has produced a U+FFFD, so bytes valid as both stay
    // Shift-JIS.
    if (std::optional<QString> utf8 = fromUtf8Strict(bytes)) {
        text_ = *utf8;
        encoding_ = TextEncoding::Utf8;
        return;
    }
    encoding_ = TextEncoding::Damaged;
    // text_ still holds the Shift-JIS reading here, so the line is counted on the text the caller
    // will actually read.
    firstUndecodableLine_ = lineOfFirstReplacement(text_);
}

QString undecodableFileMessage(const QString &fileName, int line)
{
    return QStringLiteral("ファイル [%1] の %2 行目に読めない文字があります。")
        .arg(QDir::toNativeSeparators(fileName))
        .arg(line);
}

const QString &undecodableFileTitle()
{
    static const QString t = QStringLiteral("ファイル異常");
    return t;
}

std::optional<TextFileReader> TextFileReader::open(const QString &path, FileCheck *check)
{
    QFile f;
    FileCheck opened = openDataFile(f, path, kMaxTextDataBytes);
    std::optional<TextFileReader> reader;
    if (opened.readable()) {
        // One byte past the limit is asked for, so a file that grew after openDataFile checked it
        // shows as TooLarge rather than being cut short.
        const QByteArray bytes = f.read(kMaxTextDataBytes + 1);
        if (f.error() != QFileDevice::NoError)
            opened = FileCheck {FileState::Unreadable,
                QStringLiteral("ファイルを読めません。(%1)").arg(f.errorString())};
        else if (bytes.size() > kMaxTextDataBytes)
            opened = FileCheck {FileState::TooLarge, QStringLiteral("ファイルが大きすぎます。")};
        else
            reader.emplace(bytes);
    }
    // On success *check receives openDataFile's own result unchanged.
    if (check)
        *check = opened;
    return reader;
}

void TextFileReader::skipLineEnd()
{
    // CR, then LF, each optional: CR LF, a bare CR or a bare LF ends one line, while "\n\r" is two
    // ends and so yields an empty line next.
    if (pos_ < text_.size() && text_[pos_] == u'\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\n')
        ++pos_;
}

void TextFileReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
}

std::optional<QString> TextFileReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    qsizetype start = pos_;
    // For "ab\r\ncd" this stops at the CR, returns "ab", and leaves pos_ on the c.
    while (pos_ < text_.size() && !isLineEndChar(text_[pos_]))
        ++pos_;
    QString line = text_.mid(start, pos_ - start);
    skipLineEnd();
    return line;
}

void TextFileReader::finishField()
{
    // Whatever stands between a closing quote and the separator is not part
    // of any field.
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEndChar(text_[pos_]))
        ++pos_;
    // Only one line end is taken, so a blank line that follows yields an empty field on the next
    // read and keeps one-item-per-line files aligned.
    if (pos_ < text_.size() && text_[pos_] == u',')
        ++pos_;
    else
        skipLineEnd();
}

std::optional<QString> TextFileReader::readField()
{
    if (atEnd())
        return std::nullopt;
    // Leading blanks are skipped before looking for a quote, so a field written as  "ab" is still
    // taken as quoted.
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        ++pos_;
        qsizetype start = pos_;
        // With no escape, the first quote closes the field; with none at all, the field runs
        // across line ends to the end of the text.
        while (pos_ < text_.size() && text_[pos_] != u'"')
            ++pos_;
        QString value = text_.mid(start, pos_ - start);
        if (pos_ < text_.size())
            ++pos_; // closing quote
        finishField();
        return value;
    }
    qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEndChar(text_[pos_]))
        ++pos_;
    QString value = text_.mid(start, pos_ - start);
    // Trailing blanks are dropped, so " 25 ," yields "25"; blanks inside quotes are kept.
    while (!value.isEmpty() && isBlank(value.back()))
        value.chop(1);
    finishField();
    return value;
}

std::optional<double> TextFileReader::readDouble()
{
    // An empty line is an empty field, not a reason to look further: the
    // files keep one item per line and must stay aligned when one is blank.
    std::optional<QString> field = readField();
    if (!field)
        return std::nullopt;
    QString t = field->trimmed();
    bool ok = false;
    double v = t.toDouble(&ok);
    // Non-finite results are refused, so only finite values reach the rounding in readNumber.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> TextFileReader::readNumber()
{
    std::optional<double> v = readDouble();
    // 9.0e15 lies below 2^53 (about 9.007e15), where a double still holds every whole number, so
    // the rounded value converts exactly.
    if (!v || std::fabs(*v) > 9.0e15)
        return std::nullopt;
    // Halves go to even: 2.5 gives 2 and 3.5 gives 4.
    return core::roundHalfEven(*v);
}

std::optional<int> TextFileReader::readInt()
{
    std::optional<long long> v = readNumber();
    // A value outside 32-bit range still consumes its field and gives nullopt.
    if (!v || *v < INT32_MIN || *v > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(*v);
}

QString printedNumber(long long n)
{
    // A negative number's "-" takes the place of the leading blank: 25 gives " 25 " and -2240
    // gives "-2240 ".
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + u' ';
}

void TextFileWriter::rawLine(const QString &line)
{
    bytes_.append(toSjis(line));
    bytes_.append("\r\n");
}

void TextFileWriter::numberLine(long long n)
{
    rawLine(printedNumber(n));
}

QString TextFileWriter::quotableText(const QString &text)
{
    QString t = text;
    t.replace(u'"', QChar(0xFF02));
    return t;
}

void TextFileWriter::quotedLine(const std::vector<Field> &fields)
{
    QString line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        if (const QString *s = std::get_if<QString>(&fields[i]))
            line += u'"' + quotableText(*s) + u'"';
        else
            line += QString::number(std::get<long long>(fields[i]));
    }
    rawLine(line);
}

bool TextFileWriter::commit(const QString &path, QString *error) const
{
    // bytes_ is left as it is, so a failed commit can be retried with the same contents.
    return writeFileAtomically(path, bytes_, error);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    return replaceFile(path, bytes, error);
}

} // namespace yk::platform
