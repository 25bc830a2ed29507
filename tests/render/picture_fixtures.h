#pragma once
// Small pictures for the picture-layer tests, written as SVG text so each
// test shows what its artwork draws.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace yk::test {

// An SVG picture of viewBox width × height holding `body`.
inline QByteArray svg(int width, int height, const QString &body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" "
                          "width=\"%1\" height=\"%2\">%3</svg>")
        .arg(width)
        .arg(height)
        .arg(body)
        .toUtf8();
}

// A box filled with one colour over the whole picture.
inline QByteArray solidSvg(int width, int height, const QString &colour)
{
    return svg(width, height,
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"%3\"/>")
            .arg(width)
            .arg(height)
            .arg(colour));
}

// A template as an operator would draw one: a black ring, nothing inside.
inline QByteArray ringTemplateSvg()
{
    return svg(100, 100,
        QStringLiteral("<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"none\" "
                       "stroke=\"black\" stroke-width=\"4\"/>"));
}

// A frame: a thick square border a little inside the picture's edge.
inline QByteArray borderFrameSvg()
{
    return svg(100, 100,
        QStringLiteral("<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"none\" "
                       "stroke=\"#806000\" stroke-width=\"6\"/>"));
}

class PictureFolder {
public:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QString path(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

inline QImage filledImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace yk::test
