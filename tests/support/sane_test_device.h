#pragma once
// SANE's "test" backend as the only scanner: a configuration folder of its
// own (dll.conf naming the backend alone, test.conf with the picture and
// the faults asked for) made the one SANE reads, so the scans of a test run
// the real acquisition code and never reach a scanner of the machine.
// SANE reads the files at every sane_init, which every scan calls.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace yk::test {

class SaneTestDevice {
public:
    struct Config {
        int devices = 1; // 0: no scanner at all
        QByteArray readStatus; // "SANE_STATUS_IO_ERROR": every read fails so
        int readDelayMicroseconds = 0; // 200000 makes a scan last over a second
        int widthMm = 40; // of the scanned area
        int heightMm = 30;
    };

    SaneTestDevice()
        : SaneTestDevice(Config {})
    {
    }
    // SANE keeps the configuration folder it found first for the whole
    // process, so every device of a test program shares one folder and
    // writes its own configuration into it.
    explicit SaneTestDevice(const Config &config)
    {
        static QTemporaryDir folder;
        folder_ = folder.path();
        qputenv("SANE_CONFIG_DIR", folder_.toLocal8Bit());
        write(config);
    }
    // No scanner once the device is gone.
    ~SaneTestDevice() { write(Config {.devices = 0}); }
    SaneTestDevice(const SaneTestDevice &) = delete;
    SaneTestDevice &operator=(const SaneTestDevice &) = delete;

    void write(const Config &config)
    {
        QFile dll(folder_ + QStringLiteral("/dll.conf"));
        dll.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (config.devices > 0)
            dll.write("test\n");
        QFile test(folder_ + QStringLiteral("/test.conf"));
        test.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QByteArray text = "number_of_devices " + QByteArray::number(std::max(config.devices, 1))
            + "\ntest-picture \"Color pattern\"\n" + "br_x " + QByteArray::number(config.widthMm)
            + ".0\n" + "br_y " + QByteArray::number(config.heightMm) + ".0\n";
        if (!config.readStatus.isEmpty())
            text += "read-status-code \"" + config.readStatus + "\"\n";
        if (config.readDelayMicroseconds > 0)
            text += "read-limit true\nread-limit-size 1000\nread-delay true\n"
                    "read-delay-duration "
                + QByteArray::number(config.readDelayMicroseconds) + "\n";
        test.write(text);
    }

private:
    QString folder_;
};

} // namespace yk::test
