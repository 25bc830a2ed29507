#pragma once
// A pattern file (*.ptn): one design carried from one shop's installation to
// another. Its first line is exactly "### ゆいかざ パターンファイル ###"; a
// version 3 design record follows, nothing else.
//
// Both operations report their failures to the operator themselves, in the
// words of the pattern dialog, so a caller only looks at the outcome.

#include "core/messages.h"
#include "design/design_record.h"

#include <QByteArray>
#include <QString>

namespace yk::design {

const QString &patternFileHeader();

// True when the bytes open with the header line (ended by CR LF, LF or the
// end of the data).
bool startsAsPatternFile(const QByteArray &bytes);

enum class PatternFileRead {
    Read, // the record was read whole
    NotAPatternFile, // wrong first line: nothing was read
    CannotOpen, // the file could not be opened or read: nothing was read
    Damaged, // the record ended early or held a bad number
    VersionRejected, // a record of a newer program (reported by the record reader)
};

struct PatternFileResult {
    PatternFileRead status = PatternFileRead::Read;
    DesignReadResult record; // valid for Read, Damaged and VersionRejected
    bool ok() const { return status == PatternFileRead::Read; }
};

// Reads the pattern file into the design. A wrong first line is reported as
// "正しいパターンファイルではありません"; a file that cannot be opened or read
// as "パターンの呼出に失敗しました。Err:" and the reason, a damaged record the
// same way with the line where it broke off. The design is only touched once
// the header was found; a caller that must keep its design whole on failure
// passes a copy.
PatternFileResult readPatternFile(
    const QString &path, SheetDesign &design, const DesignReadContext &context);

// The bytes of a pattern file for the design.
QByteArray patternFileBytes(const SheetDesign &design);

// Writes the design as a pattern file, replacing an existing file whole (a
// failed write leaves the old file as it was). A failure is reported as
// "パターンの登録に失敗しました。Err:" and the reason, and returns false.
bool writePatternFile(const QString &path, const SheetDesign &design, core::Messages &messages);

} // namespace yk::design
