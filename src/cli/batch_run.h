#pragma once
// yuikaza-render --batch: a list of names through the print button's batch
// job, into one PDF file or to the printer. Every refused row is told on
// the error stream with its line of the file; the other rows go out.

#include <QString>
#include <QTextStream>

namespace yk::sheet {
class SheetDocument;
}

namespace yk::cli {

struct RenderOptions;

// The status of the tool: kExitOk when every row went out, kExitFailed when
// any row was refused or the output failed.
int runBatch(sheet::SheetDocument &doc, const RenderOptions &options, const QString &listPath,
    const QString &outPath, QTextStream &out, QTextStream &err);

} // namespace yk::cli
