// Writes the seed inputs of every fuzz target into <folder>/<target>/: the
// program's built-in data files, files its writers produce, and the picture
// and record files of the source tree. scripts/fuzz starts each corpus from
// them.

#include "entries/fuzz_entries.h"

#include "catalog/default_inscriptions.h"
#include "catalog/default_papers.h"
#include "catalog/default_phrases.h"
#include "design/default_design_file.h"
#include "design/design_record.h"
#include "design/pattern_file.h"
#include "design/pattern_store.h"
#include "design/print_history.h"
#include "pictures/pcx_codec.h"
#include "pictures/picture_map.h"
#include "pictures/thumbnail_file.h"
#include "platform/text_file.h"
#include "settings/default_settings_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace yk;

namespace {

// Set once by main from the command line before any seed is written.
QString outFolder;

// Each seed is named by the SHA-1 hex of its bytes, so identical inputs for one target end up as
// one file; a file that cannot be opened is skipped without a message.
void seed(const char *target, const QByteArray &bytes)
{
    QDir dir(outFolder);
    dir.mkpath(QString::fromLatin1(target));
    const QString name
        = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QFile file(dir.filePath(QString::fromLatin1(target) + u'/' + name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Gives an empty array when the file cannot be opened, which seed then writes as an empty input.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Walks the folder under the source tree and its subfolders, matching file names against the
// patterns, and seeds only files of at most maxSize bytes; for example 1 << 16 allows up to 65536
// bytes.
void seedFiles(
    const char *target, const QString &folder, const QStringList &patterns, qint64 maxSize)
{
    QDirIterator it(QStringLiteral(YK_SOURCE_DIR) + u'/' + folder, patterns, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().size() <= maxSize)
            seed(target, fileBytes(it.filePath()));
    }
}

// A 13 × 9 white picture with a red rectangle and a diagonal line, so the encoders get more than
// one colour.
QImage sampleImage()
{
    QImage image(13, 9, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(2, 1, 7, 5, QColor(200, 30, 40));
    p.drawLine(0, 8, 12, 0);
    return image;
}

// Encodes into memory in the named Qt format; when saving fails the result stays empty.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

design::SheetDesign sampleDesign()
{
    design::SheetDesign d;
    d.names[0] = QStringLiteral("山田\t太郎");
    d.omoteText = QStringLiteral("御祝");
    return d;
}

// Builds the stores in a temporary folder with the program's own writers and seeds their files;
// the folder is removed when the function returns.
void seedStores()
{
    QTemporaryDir tmp;
    const design::SheetDesign design = sampleDesign();

    const design::PatternStore store(tmp.path());
    design::PatternTable table;
    // Two entries, one with the sample design and one with an empty design, so the store seed
    // holds more than one record.
    store.append(table, 0, QStringLiteral("山田"), 1, design);
    store.append(table, 4, QStringLiteral("鈴木商店"), 2, design::SheetDesign {});
    seed("pattern_store", fileBytes(store.path()));

    const design::PrintHistory history(tmp.path());
    history.append(design, QDate(2026, 11, 3), QImage());
    history.append(design::SheetDesign {}, QDate(2026, 12, 1), QImage());
    seed("print_history", fileBytes(history.path()));

    // TOKUI.DAT: a number line, then a record of 64 lines (version 2).
    platform::TextFileWriter out;
    design::writeDesign(out, design);
    // Splitting on '\n' leaves each line's '\r' in place, which is why the replacement first line
    // ends in '\r' and the join puts only '\n' back.
    QList<QByteArray> lines = out.bytes().split('\n').mid(0, design::kOldDesignRecordLines);
    lines[0] = " 2 \r";
    seed("legacy_patterns", " 1 \r\n" + lines.join('\n') + '\n');

    // Only page 1 of the thumbnail file is written.
    pictures::ThumbnailFile thumbs(QDir(tmp.path()).filePath(QStringLiteral("T.PCX")));
    thumbs.writePage(1, sampleImage());
    seed("thumbnail_file", fileBytes(thumbs.path()));
}

} // namespace

int main(int argc, char **argv)
{
    // Exits with 2 unless exactly one folder is given.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    outFolder = QString::fromLocal8Bit(argv[1]);

    seed("design_record", design::defaultNoshiDef());
    seedFiles("design_record", QStringLiteral("tests/data"), {QStringLiteral("*.def")}, 1 << 16);
    seed("pattern_file", design::patternFileBytes(sampleDesign()));
    seedFiles("pattern_file", QStringLiteral("tests/data"), {QStringLiteral("*.ptn")}, 1 << 16);
    seedStores();
    seed("settings_file", core::defaultNoshiIni());
    seed("paper_catalogue", catalog::defaultPaperSdt());
    seed("recent_papers", catalog::defaultPaperHis());
    seed("recent_inscriptions", catalog::defaultOmoteHis());
    // Both built-in inscription lists seed the one target, since its entry reads the same bytes as
    // both files.
    seed("inscription_lists", catalog::defaultOmoteSdt());
    seed("inscription_lists", catalog::defaultBunsSdt());
    seed("phrase_list", catalog::defaultCstrDic());

    // A picture map for kind 0 with two list entries set, one EMF name and one SVG name, the rest
    // left empty.
    pictures::PictureMap map;
    pictures::PictureMap::List list {};
    list[0] = QStringLiteral("紅白あわじ結び.emf");
    list[3] = QStringLiteral("桜枠.svg");
    map.setList(pictures::PictureKind(0), list);
    seed("picture_map", map.fileBytes());

    const QStringList art = {QStringLiteral("*.emf"), QStringLiteral("*.svg")};
    // Artwork seeds are capped at 1 << 15, that is 32768 bytes.
    seedFiles("metafile", QStringLiteral("resources"), art, 1 << 15);
    seedFiles("metafile", QStringLiteral("tests/data"), art, 1 << 15);

    const QImage image = sampleImage();
    seed("pcx", pictures::encodePcx(image));
    seed("jpeg_structure", encoded(image, "JPG"));
    seedFiles("jpeg_structure", QStringLiteral("tests/data"), {QStringLiteral("*.jpg")}, 1 << 16);
    seed("picture", encoded(image, "PNG"));
    // The indexed-colour copy adds a paletted PNG next to the true-colour one.
    seed("picture", encoded(image.convertToFormat(QImage::Format_Indexed8), "PNG"));
    seed("picture", encoded(image, "JPG"));
    seed("picture", encoded(image, "BMP"));
    // The SVG files found here are named .svg by loadPicture, so they reach the artwork thumbnail
    // path.
    seedFiles("picture", QStringLiteral("tests/data/cli"),
        {QStringLiteral("*.jpg"), QStringLiteral("*.svg")}, 1 << 16);
    return 0;
}
