#pragma once
// The failure of an image operation: a number the callers can test and a
// description in the program's words, shown to the operator after the
// caller's own line ("ファイルの読み込みに失敗しました。" and so on).

#include <QString>

#include <exception>

namespace yk::pictures {

// The numbers stay clear of those the scanner and the file dialog report for
// a cancelled acquisition (20090, 20100, 20150), on which callers stay silent.
enum class ImageErrorCode : int {
    FileNotFound = 21001,
    FileUnreadable = 21002,
    NotAnImage = 21003,
    TooLarge = 21004,
    WriteFailed = 21005,
    NoImage = 21006,
    BadArgument = 21007,
};

class ImageError : public std::exception {
public:
    ImageError(ImageErrorCode code, QString description);

    // The error with the standard description of its code; `fileName`, when
    // given, is named in it.
    static ImageError of(ImageErrorCode code, const QString &fileName = QString());

    ImageErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }
    const QString &description() const { return description_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    ImageErrorCode code_;
    QString description_;
    QByteArray utf8_;
};

} // namespace yk::pictures
