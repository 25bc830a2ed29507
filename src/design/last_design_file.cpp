#include "design/last_design_file.h"

namespace yk::design {

std::optional<DesignReadResult> loadLastDesign(const QString &path, SheetDesign &design,
                                               const DesignReadContext &context)
{
    std::optional<platform::TextFileReader> in = platform::TextFileReader::open(path);
    if (!in)
        return std::nullopt;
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
