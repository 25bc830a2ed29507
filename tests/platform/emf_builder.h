#pragma once
// Builds small metafiles in memory with libUEMF's record builders, so the
// tests show what each fixture draws instead of carrying opaque binaries.

#include <QByteArray>
#include <QRect>
#include <QtEndian>

#include <uemf.h>
#include <uemf_utf.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace yk::test {

inline U_RECTL rectl(int left, int top, int right, int bottom)
{
    U_RECTL r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

inline U_POINTL pointl(int x, int y)
{
    return point32_set(x, y);
}

// A metafile whose reference device has 10 pixels per millimetre
// (1000 × 1000 pixels over 100 × 100 mm). The frame is in 0.01 mm, the
// bounds in device pixels.
class EmfBuilder {
public:
    explicit EmfBuilder(
        U_RECTL frame = rectl(0, 0, 2000, 1000), U_RECTL bounds = rectl(0, 0, 200, 100))
    {
        emf_htable_create(64, 64, &handles_);
        add(U_EMRHEADER_set(
            bounds, frame, nullptr, 0, nullptr, sizel_set(1000, 1000), sizel_set(100, 100), 0));
    }
    ~EmfBuilder() { emf_htable_free(&handles_); }
    EmfBuilder(const EmfBuilder &) = delete;
    EmfBuilder &operator=(const EmfBuilder &) = delete;

    // Takes a record made by one of libUEMF's *_set functions.
    EmfBuilder &add(char *record)
    {
        const quint32 size = qFromLittleEndian<quint32>(record + 4);
        records_.emplace_back(record, qsizetype(size));
        std::free(record);
        return *this;
    }

    // A record written field by field, for what libUEMF will not build.
    EmfBuilder &raw(quint32 type, std::initializer_list<quint32> fields, int times = 1)
    {
        QByteArray record(qsizetype(8 + 4 * fields.size()), '\0');
        qToLittleEndian<quint32>(type, record.data());
        qToLittleEndian<quint32>(quint32(record.size()), record.data() + 4);
        char *at = record.data() + 8;
        for (quint32 field : fields) {
            qToLittleEndian<quint32>(field, at);
            at += 4;
        }
        records_.push_back(record.repeated(times));
        return *this;
    }

    // Overwrites a 32-bit field of the record added last, to make it lie.
    EmfBuilder &patchLast(std::size_t offset, quint32 value)
    {
        qToLittleEndian<quint32>(value, records_.back().data() + offset);
        return *this;
    }

    EMFHANDLES *handles() { return handles_; }

    EmfBuilder &solidBrush(int r, int g, int b)
    {
        quint32 brush = 0;
        add(createbrushindirect_set(
            &brush, handles_, logbrush_set(U_BS_SOLID, colorref3_set(r, g, b), 0)));
        return add(selectobject_set(brush, handles_));
    }
    EmfBuilder &noPen() { return add(selectobject_set(U_NULL_PEN, handles_)); }
    EmfBuilder &rectangle(int left, int top, int right, int bottom)
    {
        return add(U_EMRRECTANGLE_set(rectl(left, top, right, bottom)));
    }

    // The whole file, with the end record and the header's totals filled in.
    QByteArray bytes() const
    {
        QByteArray out;
        for (const QByteArray &r : records_)
            out += r;
        QByteArray eof(20, '\0');
        qToLittleEndian<quint32>(U_EMR_EOF, eof.data());
        qToLittleEndian<quint32>(20, eof.data() + 4);
        qToLittleEndian<quint32>(16, eof.data() + 16);
        out += eof;
        qToLittleEndian<quint32>(quint32(out.size()), out.data() + offsetof(U_EMRHEADER, nBytes));
        qToLittleEndian<quint32>(
            quint32(records_.size() + 1), out.data() + offsetof(U_EMRHEADER, nRecords));
        return out;
    }

private:
    EMFHANDLES *handles_ = nullptr;
    std::vector<QByteArray> records_;
};

} // namespace yk::test
