/*
 * Loads and saves NOSHI.DEF as a single design record with nothing around it. Loading reports a
 * damaged or undecodable file and then leaves the parsing to readDesign; saving builds the record
 * in memory and commits it to the path.
 */
#include "design/last_design_file.h"

#include <QDir>

namespace yk::design {

std::optional<DesignReadResult> loadLastDesign(
    const QString &path, SheetDesign &design, const DesignReadContext &context)
{
    platform::FileCheck check;
    std::optional<platform::TextFileReader> in = platform::TextFileReader::open(path, &check);
    if (!in) {
        // An absent file is not damaged, so it returns nullopt without a message.
        if (check.damaged())
            context.messages.tell(QStringLiteral("デザインファイル [%1] を読めません。\n%2")
                                      .arg(QDir::toNativeSeparators(path), check.reason),
                QStringLiteral("ファイル異常"), core::MessageIcon::Error);
        return std::nullopt;
    }
    reportUndecodable(*in, path, context.messages);
    return readDesign(*in, design, context);
}

bool saveLastDesign(const QString &path, const SheetDesign &design, QString *error)
{
    platform::TextFileWriter out;
    writeDesign(out, design);
    return out.commit(path, error);
}

} // namespace yk::design
