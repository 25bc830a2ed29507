#pragma once
// Reads the fields of a paper record one by one and remembers what went
// wrong, so a short or damaged file can be read as far as it goes: a field
// that cannot be read leaves the value it replaces untouched.

#include "core/numeric.h"
#include "platform/text_file.h"

#include <QString>

#include <cstdint>

namespace yk::catalog {

class PaperFieldReader {
public:
    explicit PaperFieldReader(platform::TextFileReader &reader)
        : reader_(reader)
    {
    }

    void text(QString &out)
    {
        if (std::optional<QString> f = reader_.readField())
            out = *f;
        else
            ended_ = true;
    }

    void number(int16_t &out)
    {
        if (reader_.atEnd()) {
            ended_ = true;
            return;
        }
        if (std::optional<long long> n = reader_.readNumber())
            out = core::clampToInt16(*n);
        else
            damaged_ = true;
    }

    bool atEnd() const { return reader_.atEnd(); }
    // The file ended before a field that was asked for.
    bool ended() const { return ended_; }
    // A number field held something that is not a number.
    bool damaged() const { return damaged_; }

private:
    platform::TextFileReader &reader_;
    bool ended_ = false;
    bool damaged_ = false;
};

} // namespace yk::catalog
