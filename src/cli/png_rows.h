#pragma once
// A PNG file written row by row, so that a page at printer resolution (an A4
// sheet at 720 dpi is 8268 x 5846 pixels) never has to be held whole in
// memory. The rows go through deflate at its fastest setting: printed pages
// are mostly white, which even the fastest setting packs tightly.

#include <QIODevice>
#include <QImage>

#include <memory>

namespace yk::cli {

class PngRows {
public:
    // Starts an 8-bit RGB image of the given size on the device; dpi is
    // recorded in the file.
    PngRows(QIODevice &device, int width, int height, int dpiX, int dpiY);
    ~PngRows();
    PngRows(const PngRows &) = delete;
    PngRows &operator=(const PngRows &) = delete;

    // Appends the first `rows` rows of the band (of the image's width, any
    // 32-bit RGB format). False once anything failed.
    bool append(const QImage &band, int rows);
    // Ends the image; false when it did not receive all its rows or a write
    // failed.
    bool finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace yk::cli
