/*
 * Builds ImageError values: the code, the text shown to the operator, and a UTF-8 copy of that
 * text that what() returns.
 */
#include "pictures/image_error.h"

#include <QFileInfo>

namespace yk::pictures {

// The members initialise in declaration order, so description_ holds the moved text before utf8_
// encodes it.
ImageError::ImageError(ImageErrorCode code, QString description)
    : code_(code)
    , description_(std::move(description))
    , utf8_(description_.toUtf8())
{
}

ImageError ImageError::of(ImageErrorCode code, const QString &fileName)
{
    // Only the last path part is shown: "/a/b/c.jpg" gives "c.jpg".
    const QString name = QFileInfo(fileName).fileName();
    QString text;
    switch (code) {
    case ImageErrorCode::FileNotFound:
        text = QStringLiteral("ファイル「%1」が見つかりません。").arg(name);
        break;
    case ImageErrorCode::FileUnreadable:
        text = QStringLiteral("ファイル「%1」を開けません。").arg(name);
        break;
    case ImageErrorCode::NotAnImage:
        // An empty name takes a sentence without one, so no empty brackets appear.
        text = name.isEmpty()
            ? QStringLiteral("画像として読み込めません。")
            : QStringLiteral("ファイル「%1」は画像ではないか、壊れています。").arg(name);
        break;
    // This text and the next two take no file name, even when one is given.
    case ImageErrorCode::TooLarge:
        // The same words the photo drawing uses when its working image fails.
        text = QStringLiteral("イメージが大きすぎて処理できません");
        break;
    case ImageErrorCode::WriteFailed:
        text = QStringLiteral("ファイル「%1」に書き込めません。").arg(name);
        break;
    case ImageErrorCode::NoImage:
        text = QStringLiteral("イメージがありません。");
        break;
    case ImageErrorCode::BadArgument:
        text = QStringLiteral("イメージ処理の指定が正しくありません。");
        break;
    }
    return ImageError(code, text);
}

} // namespace yk::pictures
