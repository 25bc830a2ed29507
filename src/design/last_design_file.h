#pragma once
// NOSHI.DEF: the design of the last run, one record and nothing else. Read
// once at start-up (after the paper catalogue and the recent lists, and after
// the offsets were reset), written when the main window closes.

#include "design/design_record.h"

#include <optional>

namespace yk::design {

// Reads the file into the design. No file: nullopt, nothing reported, the
// design stays as it is. A damaged record leaves the design usable as read;
// start-up goes on with it.
std::optional<DesignReadResult> loadLastDesign(
    const QString &path, SheetDesign &design, const DesignReadContext &context);

// Writes the design as a version 3 record, replacing the file whole.
bool saveLastDesign(const QString &path, const SheetDesign &design, QString *error = nullptr);

} // namespace yk::design
