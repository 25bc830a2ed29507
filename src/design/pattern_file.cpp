/*
 * Reads and writes pattern files: a header line followed by one design record. Reading loads the
 * whole file and checks its header by decoding the first line as the file itself is decoded. It
 * then reads the record and maps the record reader's status onto a PatternFileRead, reporting
 * failures in the pattern dialog's words. Writing builds all the bytes in memory and replaces the
 * file atomically.
 */
#include "design/pattern_file.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"

namespace yk::design {

namespace {

// Shared by the open failure and the damaged record, so both reach the operator in the same words.
void reportReadFailure(core::Messages &messages, const QString &reason)
{
    messages.tell(QStringLiteral("パターンの呼出に失敗しました。Err:") + reason,
        core::applicationTitle(), core::MessageIcon::Error);
}

} // namespace

const QString &patternFileHeader()
{
    static const QString header = QStringLiteral("### ゆいかざ パターンファイル ###");
    return header;
}

bool startsAsPatternFile(const QByteArray &bytes)
{
    // Read as the file is read, so that one saved as UTF-8 is known too.
    platform::TextFileReader in(bytes);
    return in.readLine() == patternFileHeader();
}

PatternFileResult readPatternFile(
    const QString &path, SheetDesign &design, const DesignReadContext &context)
{
    PatternFileResult result;
    QString reason;
    const std::optional<QByteArray> bytes = platform::readWholeFile(path, &reason);
    if (!bytes) {
        reportReadFailure(context.messages, reason);
        result.status = PatternFileRead::CannotOpen;
        return result;
    }
    if (!startsAsPatternFile(*bytes)) {
        context.messages.tell(QStringLiteral("正しいパターンファイルではありません"),
            core::applicationTitle(), core::MessageIcon::Error);
        result.status = PatternFileRead::NotAPatternFile;
        return result;
    }

    platform::TextFileReader in(*bytes);
    reportUndecodable(in, path, context.messages);
    // This reader starts at the top of the bytes, so the header must be consumed first; readDesign
    // then counts its lines from the record's first line.
    in.readLine(); // the header
    result.record = readDesign(in, design, context);
    switch (result.record.status) {
    case DesignReadStatus::Complete:
        result.status = PatternFileRead::Read;
        break;
    // No message here: the record reader has already told the operator.
    case DesignReadStatus::VersionRejected:
        result.status = PatternFileRead::VersionRejected;
        break;
    case DesignReadStatus::Damaged:
        // The record's lines are counted after the header line.
        reportReadFailure(context.messages,
            QStringLiteral("%1 行目が読めません。").arg(result.record.damagedLine + 1));
        result.status = PatternFileRead::Damaged;
        break;
    }
    return result;
}

QByteArray patternFileBytes(const SheetDesign &design)
{
    platform::TextFileWriter out;
    out.rawLine(patternFileHeader());
    writeDesign(out, design);
    return out.bytes();
}

bool writePatternFile(const QString &path, const SheetDesign &design, core::Messages &messages)
{
    QString error;
    if (platform::writeFileAtomically(path, patternFileBytes(design), &error))
        return true;
    messages.tell(QStringLiteral("パターンの登録に失敗しました。Err:") + error,
        core::applicationTitle(), core::MessageIcon::Error);
    return false;
}

} // namespace yk::design
