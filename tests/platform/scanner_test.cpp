// Scanning through SANE with its "test" backend: the scanner's colour
// picture at the resolution asked for, its faults in its own words, a
// cancelled scan and a machine without scanners; and the decoding of the
// frame layouts scanners send.

#include "platform/scanner.h"
#include "support/sane_test_device.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace yk;
using platform::ScanOutcome;

namespace {

TEST(Scanner, ScansInColourAtTheResolutionAsked)
{
    test::SaneTestDevice device;
    platform::Scanner scanner;
    int lastProgress = -2;
    const ScanOutcome out = scanner.scan({QString(), 300}, [&](int p) { lastProgress = p; });
    ASSERT_EQ(out.status, ScanOutcome::Status::Done) << out.error.toStdString();
    // 40 × 30 mm at 300 dpi.
    EXPECT_NEAR(out.image.width(), 40 / 25.4 * 300, 2);
    EXPECT_NEAR(out.image.height(), 30 / 25.4 * 300, 2);
    EXPECT_EQ(lastProgress, 1000);
    // The colour pattern has colours, not greys alone.
    bool colour = false;
    for (int x = 0; x < out.image.width() && !colour; x += 7) {
        const QRgb p = out.image.pixel(x, out.image.height() / 2);
        colour = qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
    }
    EXPECT_TRUE(colour);

    // A source named by its model is that scanner; an unknown one, the first.
    EXPECT_EQ(
        scanner.scan({QStringLiteral("frontend-tester"), 100}).status, ScanOutcome::Status::Done);
    EXPECT_EQ(
        scanner.scan({QStringLiteral("CanoScan LiDE 220"), 100}).status, ScanOutcome::Status::Done);
}

TEST(Scanner, FaultsCancelAndNoScannerAreToldApart)
{
    {
        test::SaneTestDevice device({.readStatus = "SANE_STATUS_IO_ERROR"});
        const ScanOutcome out = platform::Scanner().scan({});
        EXPECT_EQ(out.status, ScanOutcome::Status::Failed);
        EXPECT_FALSE(out.error.isEmpty());
        EXPECT_TRUE(out.image.isNull());
    }
    {
        test::SaneTestDevice device({.devices = 0});
        EXPECT_EQ(platform::Scanner().scan({}).status, ScanOutcome::Status::NoScanner);
    }
    {
        // A slow scanner, stopped from another thread.
        test::SaneTestDevice device({.readDelayMicroseconds = 200000});
        platform::Scanner scanner;
        ScanOutcome out;
        std::thread worker([&] { out = scanner.scan({QString(), 300}); });
        QThread::msleep(300);
        QElapsedTimer clock;
        clock.start();
        scanner.cancel();
        worker.join();
        EXPECT_EQ(out.status, ScanOutcome::Status::Cancelled);
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

TEST(Scanner, FramesOfEveryLayoutDecodeToTheSamePicture)
{
    using F = platform::ScanFrame;
    auto frame = [](F::Format format, int depth, int bytesPerLine, QByteArray data) {
        F f;
        f.format = format;
        f.depth = depth;
        f.pixelsPerLine = 2;
        f.bytesPerLine = bytesPerLine;
        f.data = std::move(data);
        return f;
    };
    auto sixteen = [](std::initializer_list<quint16> samples) {
        QByteArray b;
        for (quint16 s : samples)
            b.append(reinterpret_cast<const char *>(&s), 2);
        return b;
    };
    const struct {
        const char *name;
        QList<F> frames;
        QRgb left, right;
    } cases[] = {
        {"rgb 8", {frame(F::Format::Rgb, 8, 6, QByteArray("\x10\x20\x30\xff\x00\x80", 6))},
            qRgb(0x10, 0x20, 0x30), qRgb(0xff, 0, 0x80)},
        {"rgb 16",
            {frame(F::Format::Rgb, 16, 12, sixteen({0x1000, 0x2000, 0x3000, 0xffff, 0, 0x80ff}))},
            qRgb(0x10, 0x20, 0x30), qRgb(0xff, 0, 0x80)},
        {"grey 8", {frame(F::Format::Grey, 8, 2, QByteArray("\x40\xc0", 2))},
            qRgb(0x40, 0x40, 0x40), qRgb(0xc0, 0xc0, 0xc0)},
        // A set bit is black; a line's bits are padded to whole bytes.
        {"line art", {frame(F::Format::Grey, 1, 1, QByteArray("\x80", 1))}, qRgb(0, 0, 0),
            qRgb(255, 255, 255)},
        {"three passes",
            {frame(F::Format::Red, 8, 2, QByteArray("\x10\xff", 2)),
                frame(F::Format::Green, 8, 2, QByteArray("\x20\x00", 2)),
                frame(F::Format::Blue, 8, 2, QByteArray("\x30\x80", 2))},
            qRgb(0x10, 0x20, 0x30), qRgb(0xff, 0, 0x80)},
    };
    for (const auto &c : cases) {
        const QImage image = platform::imageFromFrames(c.frames);
        ASSERT_EQ(image.size(), QSize(2, 1)) << c.name;
        EXPECT_EQ(image.pixel(0, 0), c.left) << c.name;
        EXPECT_EQ(image.pixel(1, 0), c.right) << c.name;
    }
    // A line shorter than its pixels, or no whole line, makes no picture.
    EXPECT_TRUE(
        platform::imageFromFrames({frame(F::Format::Rgb, 8, 3, QByteArray(6, 0))}).isNull());
    EXPECT_TRUE(
        platform::imageFromFrames({frame(F::Format::Grey, 8, 2, QByteArray(1, 0))}).isNull());
}

} // namespace
