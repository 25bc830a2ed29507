#pragma once
// The data files: Shift-JIS text with CR LF line ends, in three line styles.
//  - raw line: one text item, the whole line;
//  - printed-number line: " 25 " or "-2240 " (a blank or "-" before the
//    digits, one blank after);
//  - quoted-field line: fields separated by commas, strings in double quotes
//    with nothing escaped, numbers plain.
// Readers take fields by list-input rules: blanks around a number are
// ignored, a field ends at a comma or the line end, a quoted field runs to
// its closing quote, and fields may be spread over lines in any way. Every
// data file of the program is read and written through this module.

#include "platform/file_check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace yk::platform {

// How a data file's bytes were taken.
enum class TextEncoding {
    ShiftJis,
    // Not Shift-JIS but valid UTF-8 throughout: a file saved as UTF-8 by
    // mistake, read as what it says (and written back as Shift-JIS).
    Utf8,
    // Neither: read as Shift-JIS with U+FFFD for each byte it lacks.
    Damaged,
};

class TextFileReader {
public:
    // Takes the bytes as Shift-JIS; bytes that are not, but are UTF-8, as
    // UTF-8.
    explicit TextFileReader(const QByteArray &bytes);

    // Reads a whole file; nullopt when it is absent, no plain file, larger
    // than any data file (kMaxTextDataBytes) or cannot be read. *check, when
    // given, tells which, so a caller can tell an absent file (a default may
    // take its place) from a damaged one (never to be replaced).
    static std::optional<TextFileReader> open(const QString &path, FileCheck *check = nullptr);

    TextEncoding encoding() const { return encoding_; }
    // With a Damaged encoding, the first line (from 1) that holds a byte
    // Shift-JIS lacks; 0 otherwise.
    int firstUndecodableLine() const { return firstUndecodableLine_; }

    bool atEnd() const { return pos_ >= text_.size(); }
    void rewind() { pos_ = 0; }

    // The rest of the current line (a CR LF, a bare LF or a bare CR ends
    // it); nullopt at the end of the file.
    std::optional<QString> readLine();

    // One list-input field as text; nullopt at the end of the file.
    std::optional<QString> readField();

    // One list-input field as a number: nullopt at the end of the file or
    // when the field does not hold a number (the field is consumed either
    // way). A fraction is rounded halves to even.
    std::optional<long long> readNumber();
    std::optional<int> readInt();

    // Like readNumber, but keeps the fraction.
    std::optional<double> readDouble();

private:
    void skipLineEnd();
    void skipBlanks();
    void finishField(); // after a field: blanks, then a comma or a line end

    QString text_;
    qsizetype pos_ = 0;
    TextEncoding encoding_ = TextEncoding::ShiftJis;
    int firstUndecodableLine_ = 0;
};

// The message for a file that is neither Shift-JIS nor UTF-8, naming the
// file as given and the line of its first bad byte; the file is read all the
// same, each bad byte as U+FFFD. Shown with undecodableFileTitle().
QString undecodableFileMessage(const QString &fileName, int line);
const QString &undecodableFileTitle();

// One field of a quoted-field line.
using Field = std::variant<QString, long long>;

class TextFileWriter {
public:
    void rawLine(const QString &line);
    void numberLine(long long n);
    void quotedLine(const std::vector<Field> &fields);
    void emptyLine() { rawLine(QString()); }

    // The text a string field is written as: a double quote inside it
    // becomes the full-width quote "＂", since the format has no escape and
    // a plain quote would end the field on reading.
    static QString quotableText(const QString &text);

    const QByteArray &bytes() const { return bytes_; }

    // Writes the file whole through a temporary file in the same folder,
    // renamed over the target, so a crash never leaves half a file.
    bool commit(const QString &path, QString *error = nullptr) const;

private:
    QByteArray bytes_;
};

// The printed form of a number: " 25 " / "-2240 ".
QString printedNumber(long long n);

// Writes bytes to a file through replaceFile (work_file.h): old or new,
// never half a file.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace yk::platform
