#pragma once
// Taking a photograph from a scanner through SANE: the scanner named in the
// shop's settings (or the first one found), in colour, at the resolution
// asked for. A scan blocks while the scanner works, so the window runs it on
// a thread of its own; cancel() may be called from any other thread.
//
// The picture is decoded from any frame layout a SANE scanner sends (grey
// or colour, in one pass or three, 1, 8 or 16 bits a sample, a height known
// or not) into 24-bit colour.

#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace yk::platform {

struct ScanRequest {
    // The scanner: a SANE device name ("test:0"), or its vendor and model
    // as SANE lists them; empty or not found: the first scanner.
    QString source;
    int dotsPerInch = 300;
};

struct ScanOutcome {
    enum class Status {
        Done, // the picture is in `image`
        Cancelled, // the operator stopped it
        NoScanner, // no scanner was found
        Failed, // `error` says why, in the scanner's own words
    };
    Status status = Status::Failed;
    QImage image;
    QString error;
};

class Scanner {
public:
    // Scans one picture; `progress` is called on the scanning thread with
    // the share done in 0..1000, or −1 while the size is unknown. One scan
    // at a time in the process: a second waits for the first.
    ScanOutcome scan(
        const ScanRequest &request, const std::function<void(int permille)> &progress = {});

    // Stops the scan running on another thread as soon as the scanner lets
    // it; the scan then ends as Cancelled.
    void cancel();

private:
    std::mutex handleMutex_;
    void *handle_ = nullptr; // the open SANE device while a scan runs
    std::atomic<bool> cancelled_ {false};
};

// One frame as a SANE scanner delivers it, for the decoding.
struct ScanFrame {
    enum class Format { Grey, Rgb, Red, Green, Blue };
    Format format = Format::Grey;
    int depth = 8;
    int pixelsPerLine = 0;
    int bytesPerLine = 0;
    QByteArray data; // whole lines, in machine byte order for 16 bits
};

// The frames of one scan as a 24-bit colour picture; a null image when they
// do not make one.
QImage imageFromFrames(const QList<ScanFrame> &frames);

} // namespace yk::platform
