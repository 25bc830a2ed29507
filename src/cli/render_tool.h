#pragma once
// yuikaza-render: the sheet from the command line, drawn and printed by the
// same code as the program's print button. Runs without a window; every
// message the program would show in a box goes to the error stream.

#include <QStringList>
#include <QTextStream>

namespace yk::cli {

// Exit statuses of the tool.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1; // a file, the printer or the paper failed
constexpr int kExitUsage = 2; // the arguments were not understood

// Runs the tool with the arguments after the program name. JSON goes to out,
// messages to err.
int runRenderTool(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace yk::cli
