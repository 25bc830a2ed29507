/*
 * Runs one SANE scan from the session's start to a QImage. scan holds a process-wide lock for the
 * whole session, picks a device, sets colour and resolution where the backend allows them, reads
 * frames until SANE marks the last, and hands them to imageFromFrames. cancel reaches the scan
 * from another thread through the atomic flag and the handle published under handleMutex_. scan
 * publishes that handle after opening the device and clears it before closing it, so cancel only
 * touches an open handle.
 */
#include "platform/scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QList>

#include <cmath>
#include <cstring>
#include <limits>

namespace yk::platform {

namespace {

// sane_init to sane_exit, with the devices the scan may use: the backends
// are not made for two sessions at once.
std::mutex &sessionMutex()
{
    static std::mutex m;
    return m;
}

QString statusText(SANE_Status status)
{
    return QString::fromUtf8(sane_strstatus(status));
}

class Session {
public:
    // sane_exit is paired only with a successful sane_init; scan checks the status before going
    // on.
    Session() { status_ = sane_init(nullptr, nullptr); }
    ~Session()
    {
        if (status_ == SANE_STATUS_GOOD)
            sane_exit();
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    SANE_Status status() const { return status_; }

private:
    SANE_Status status_;
};

// The device named by `source` (its SANE name, or "vendor model", or its
// model), otherwise the first one; null when there is none.
const SANE_Device *chooseDevice(const SANE_Device **devices, const QString &source)
{
    if (!devices || !devices[0])
        return nullptr;
    // Each device is tested in turn against the exact SANE name, then against "vendor model" and
    // the model, ignoring case. The first device that matches any of these wins, and with no match
    // the first listed device is used.
    const QString wanted = source.trimmed();
    if (!wanted.isEmpty()) {
        for (const SANE_Device **d = devices; *d; ++d) {
            const QString name = QString::fromUtf8((*d)->name);
            const QString model = QString::fromUtf8((*d)->model);
            const QString full = QString::fromUtf8((*d)->vendor) + u' ' + model;
            if (name == wanted || full.compare(wanted, Qt::CaseInsensitive) == 0
                || model.compare(wanted, Qt::CaseInsensitive) == 0)
                return *d;
        }
    }
    return devices[0];
}

int findOption(SANE_Handle h, const char *name)
{
    // Option 0 holds the number of options, so the search runs from 1 to count-1. Only an active,
    // settable option of that name counts; otherwise the result is -1.
    SANE_Int count = 0;
    if (sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return -1;
    for (int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor *o = sane_get_option_descriptor(h, i);
        if (o && o->name && std::strcmp(o->name, name) == 0 && SANE_OPTION_IS_ACTIVE(o->cap)
            && SANE_OPTION_IS_SETTABLE(o->cap))
            return i;
    }
    return -1;
}

// Colour, when the scanner offers it under the standard name or one like it.
void chooseColour(SANE_Handle h)
{
    const int i = findOption(h, SANE_NAME_SCAN_MODE);
    if (i < 0)
        return;
    const SANE_Option_Descriptor *o = sane_get_option_descriptor(h, i);
    if (o->type != SANE_TYPE_STRING || o->constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return;
    const char *chosen = nullptr;
    // An exact match of the standard colour value ends the search. Otherwise the first value equal
    // to "color", ignoring case, is kept while the search goes on.
    for (const SANE_String_Const *s = o->constraint.string_list; *s; ++s) {
        if (std::strcmp(*s, SANE_VALUE_SCAN_MODE_COLOR) == 0) {
            chosen = *s;
            break;
        }
        if (!chosen
            && QString::fromUtf8(*s).compare(QStringLiteral("color"), Qt::CaseInsensitive) == 0)
            chosen = *s;
    }
    if (!chosen)
        return;
    // The string goes into a zero-filled buffer at least as large as the option's declared size,
    // so the backend reads a terminated string of the length it expects.
    QByteArray value(std::max<int>(o->size, int(std::strlen(chosen)) + 1), '\0');
    std::memcpy(value.data(), chosen, std::strlen(chosen));
    sane_control_option(h, i, SANE_ACTION_SET_VALUE, value.data(), nullptr);
}

// The resolution nearest `dpi` that the scanner allows.
void chooseResolution(SANE_Handle h, int dpi)
{
    const int i = findOption(h, SANE_NAME_SCAN_RESOLUTION);
    if (i < 0)
        return;
    const SANE_Option_Descriptor *o = sane_get_option_descriptor(h, i);
    if ((o->type != SANE_TYPE_INT && o->type != SANE_TYPE_FIXED)
        || o->size < int(sizeof(SANE_Word)))
        return;
    const bool fixed = o->type == SANE_TYPE_FIXED;
    // Fixed options hold SANE fixed-point words, so the target and the list entries are converted
    // before they are compared or stored.
    auto toWord = [fixed](double v) { return fixed ? SANE_FIX(v) : SANE_Word(std::lround(v)); };
    auto fromWord = [fixed](SANE_Word w) { return fixed ? SANE_UNFIX(w) : double(w); };
    SANE_Word value = toWord(dpi);
    if (o->constraint_type == SANE_CONSTRAINT_RANGE && o->constraint.range) {
        const SANE_Range *r = o->constraint.range;
        // Example: a range of 50..1200 with quant 25 and 310 dpi asked. The value is clamped to
        // 310, then 50 + (260 + 12) / 25 * 25 = 300, the nearest step.
        value = std::clamp(value, r->min, r->max);
        if (r->quant > 0)
            value = r->min + (value - r->min + r->quant / 2) / r->quant * r->quant;
    } else if (o->constraint_type == SANE_CONSTRAINT_WORD_LIST && o->constraint.word_list) {
        const SANE_Word *list = o->constraint.word_list;
        double best = std::numeric_limits<double>::max();
        // A word list holds its length in element 0. The entry nearest the asked resolution wins,
        // and on a tie the first such entry is kept.
        for (int k = 1; k <= list[0]; ++k) {
            const double d = std::abs(fromWord(list[k]) - dpi);
            if (d < best) {
                best = d;
                value = list[k];
            }
        }
    }
    // The word goes into a buffer of the option's declared size, which the check above ensures
    // holds at least one word.
    QByteArray buffer(o->size, '\0');
    std::memcpy(buffer.data(), &value, sizeof value);
    sane_control_option(h, i, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
}

ScanFrame::Format frameFormat(SANE_Frame f)
{
    switch (f) {
    case SANE_FRAME_RGB:
        return ScanFrame::Format::Rgb;
    case SANE_FRAME_RED:
        return ScanFrame::Format::Red;
    case SANE_FRAME_GREEN:
        return ScanFrame::Format::Green;
    case SANE_FRAME_BLUE:
        return ScanFrame::Format::Blue;
    default:
        // Any other frame type is read as grey.
        return ScanFrame::Format::Grey;
    }
}

// Sample `k` of a line as 0..255.
int sample(const uchar *line, int k, int depth)
{
    switch (depth) {
    // At 1 bit, bit 7 of each byte is the first sample; for example, sample 9 is bit 6 of byte 1.
    case 1:
        // A set bit is black.
        return (line[k / 8] >> (7 - k % 8)) & 1 ? 0 : 255;
    case 16: {
        quint16 v;
        std::memcpy(&v, line + 2 * k, 2);
        // A 16-bit sample keeps only its high byte, read in machine order: 65535 gives 255 and 256
        // gives 1.
        return v >> 8;
    }
    default:
        return line[k];
    }
}

} // namespace

QImage imageFromFrames(const QList<ScanFrame> &frames)
{
    if (frames.isEmpty())
        return {};
    const ScanFrame &first = frames.first();
    const int width = first.pixelsPerLine;
    if (width <= 0 || first.bytesPerLine <= 0)
        return {};
    // Every frame must share the first frame's width, use 1, 8 or 16 bits, and have lines long
    // enough for its samples. The height is the fewest whole lines any frame holds, so a short
    // frame trims the picture rather than being read past its end.
    int height = std::numeric_limits<int>::max();
    for (const ScanFrame &f : frames) {
        if (f.pixelsPerLine != width || f.bytesPerLine <= 0)
            return {};
        if (f.depth != 1 && f.depth != 8 && f.depth != 16)
            return {};
        const int channels = f.format == ScanFrame::Format::Rgb ? 3 : 1;
        // Example: 100 pixels of RGB at 8 bits need 2400 bits, so bytesPerLine must be at least
        // 300.
        if (qint64(f.bytesPerLine) * 8 < qint64(width) * channels * f.depth)
            return {};
        height = std::min<qint64>(height, f.data.size() / f.bytesPerLine);
    }
    if (height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // The picture starts black, so separate red, green and blue passes each fill only their own
    // channel and keep the channels written before.
    image.fill(Qt::black);
    for (const ScanFrame &f : frames) {
        for (int y = 0; y < height; ++y) {
            const auto *line
                = reinterpret_cast<const uchar *>(f.data.constData()) + qint64(y) * f.bytesPerLine;
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                QRgb p = out[x];
                switch (f.format) {
                case ScanFrame::Format::Grey: {
                    const int v = sample(line, x, f.depth);
                    p = qRgb(v, v, v);
                    break;
                }
                case ScanFrame::Format::Rgb:
                    p = qRgb(sample(line, 3 * x, f.depth), sample(line, 3 * x + 1, f.depth),
                        sample(line, 3 * x + 2, f.depth));
                    break;
                case ScanFrame::Format::Red:
                    p = qRgb(sample(line, x, f.depth), qGreen(p), qBlue(p));
                    break;
                case ScanFrame::Format::Green:
                    p = qRgb(qRed(p), sample(line, x, f.depth), qBlue(p));
                    break;
                case ScanFrame::Format::Blue:
                    p = qRgb(qRed(p), qGreen(p), sample(line, x, f.depth));
                    break;
                }
                out[x] = p;
            }
        }
    }
    return image;
}

void Scanner::cancel()
{
    // The flag is set before the lock is taken, so the scan loop still sees a cancel that comes
    // before the handle is published.
    cancelled_ = true;
    std::lock_guard lock(handleMutex_);
    if (handle_)
        sane_cancel(static_cast<SANE_Handle>(handle_));
}

ScanOutcome Scanner::scan(const ScanRequest &request, const std::function<void(int)> &progress)
{
    // The lock is held for the whole call: a second scan in the process waits here until the first
    // has ended its session.
    std::lock_guard session(sessionMutex());
    // A cancel that came before the scanner was even open counts; after the
    // scan the object is ready for the next one.
    struct Rearm {
        std::atomic<bool> &cancelled;
        ~Rearm() { cancelled = false; }
    } rearm {cancelled_};
    ScanOutcome outcome;
    // Maps a SANE status to Cancelled or Failed with SANE's own text, and returns a copy of the
    // outcome for an early return.
    auto failed = [&outcome](SANE_Status s) {
        outcome.status = s == SANE_STATUS_CANCELLED ? ScanOutcome::Status::Cancelled
                                                    : ScanOutcome::Status::Failed;
        outcome.error = statusText(s);
        return outcome;
    };

    Session sane;
    if (sane.status() != SANE_STATUS_GOOD)
        return failed(sane.status());
    const SANE_Device **devices = nullptr;
    // Both a failed device listing and an empty list are reported as NoScanner rather than as
    // Failed.
    if (sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || !devices || !devices[0]) {
        outcome.status = ScanOutcome::Status::NoScanner;
        return outcome;
    }
    const SANE_Device *device = chooseDevice(devices, request.source);
    SANE_Handle h = nullptr;
    if (const SANE_Status s = sane_open(device->name, &h); s != SANE_STATUS_GOOD)
        return failed(s);
    {
        std::lock_guard lock(handleMutex_);
        handle_ = h;
    }
    // Clears the published handle under the lock before cancelling and closing it, so cancel never
    // reaches a closed handle. This runs on every return below.
    struct Closing {
        Scanner &scanner;
        SANE_Handle h;
        ~Closing()
        {
            {
                std::lock_guard lock(scanner.handleMutex_);
                scanner.handle_ = nullptr;
            }
            sane_cancel(h);
            sane_close(h);
        }
    } closing {*this, h};

    chooseColour(h);
    chooseResolution(h, request.dotsPerInch);

    QList<ScanFrame> frames;
    bool last = false;
    // Each frame takes its own sane_start, parameters and reads. A scanner that works in three
    // passes sends one frame per colour before it sets last_frame.
    while (!last) {
        if (cancelled_)
            return failed(SANE_STATUS_CANCELLED);
        if (const SANE_Status s = sane_start(h); s != SANE_STATUS_GOOD)
            return failed(s);
        SANE_Parameters p {};
        if (const SANE_Status s = sane_get_parameters(h, &p); s != SANE_STATUS_GOOD)
            return failed(s);
        ScanFrame frame;
        frame.format = frameFormat(p.format);
        frame.depth = p.depth;
        frame.pixelsPerLine = p.pixels_per_line;
        frame.bytesPerLine = p.bytes_per_line;
        last = p.last_frame;
        const int passes
            = frame.format == ScanFrame::Format::Rgb || frame.format == ScanFrame::Format::Grey ? 1
                                                                                                : 3;
        // When the line count is not positive, nothing is reserved and progress reports -1.
        const qint64 expected = p.lines > 0 ? qint64(p.lines) * p.bytes_per_line : -1;
        if (expected > 0)
            frame.data.reserve(expected);
        QByteArray buffer(64 * 1024, Qt::Uninitialized);
        for (;;) {
            SANE_Int got = 0;
            const SANE_Status s = sane_read(
                h, reinterpret_cast<SANE_Byte *>(buffer.data()), SANE_Int(buffer.size()), &got);
            // A scanner stopped by sane_cancel may end the frame as if it
            // were complete.
            if (cancelled_)
                return failed(SANE_STATUS_CANCELLED);
            if (s == SANE_STATUS_EOF)
                break;
            if (s != SANE_STATUS_GOOD)
                return failed(s);
            frame.data.append(buffer.constData(), got);
            if (progress) {
                const int done = int(frames.size());
                // Example: the second of three colour passes, half read, gives (1000 + 500) / 3 =
                // 500 permille.
                progress(expected > 0
                        ? int((done * 1000 + frame.data.size() * 1000 / expected) / passes)
                        : -1);
            }
        }
        frames.append(std::move(frame));
    }
    // A decode that yields no picture leaves the status at its default, Failed, with SANE's I/O
    // error text.
    outcome.image = imageFromFrames(frames);
    if (outcome.image.isNull()) {
        outcome.error = statusText(SANE_STATUS_IO_ERROR);
        return outcome;
    }
    outcome.status = ScanOutcome::Status::Done;
    return outcome;
}

} // namespace yk::platform
