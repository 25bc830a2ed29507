#include "platform/document_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>

#include <cstring>

namespace yk::platform {

namespace {

// The size Qt's font is looked up at; a document font is that font at its
// own size.
constexpr int kLookupPixels = 100;

struct FaceFonts {
    bool looked = false;
    QRawFont base; // invalid: no font of Qt's is this face
    QHash<quint64, QRawFont> sizes; // by the size's bits
};

// The families the database knows the file under, registered once for all
// threads (a face the system lists already is found under them too).
QStringList familiesOf(const QString &file)
{
    static QMutex lock;
    static QHash<QString, QStringList> registered;
    QMutexLocker guard(&lock);
    auto it = registered.constFind(file);
    if (it != registered.constEnd())
        return *it;
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families
        = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    registered.insert(file, families);
    return families;
}

// The same file: the header (with its checksum and dates), the glyph count
// and the horizontal metrics' header.
bool isSameFace(const FontFace &face, const QRawFont &font)
{
    for (const char *tag : {"head", "maxp", "hhea"}) {
        const QByteArray ours = face.sfntTable(tag);
        if (ours.isEmpty() || font.fontTable(tag) != ours)
            return false;
    }
    return true;
}

QRawFont lookUp(const FontFace &face)
{
    QStringList candidates = familiesOf(face.file());
    const QString own = face.familyName();
    candidates.removeAll(own);
    if (!own.isEmpty())
        candidates.prepend(own);
    for (const QString &family : candidates) {
        QFont font(family);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferMatch));
        if (!face.styleName().isEmpty())
            font.setStyleName(face.styleName());
        font.setPixelSize(kLookupPixels);
        const QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid() && isSameFace(face, raw))
            return raw;
    }
    return QRawFont();
}

} // namespace

QRawFont documentFont(const FontFace &face, double pixelSize)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || pixelSize <= 0)
        return QRawFont();
    thread_local QHash<quint64, FaceFonts> fonts;
    FaceFonts &f = fonts[face.serial()];
    if (!f.looked) {
        f.looked = true;
        if (face.isEmbeddable())
            f.base = lookUp(face);
    }
    if (!f.base.isValid())
        return QRawFont();
    quint64 key = 0;
    static_assert(sizeof key == sizeof pixelSize);
    std::memcpy(&key, &pixelSize, sizeof key);
    auto it = f.sizes.find(key);
    if (it == f.sizes.end()) {
        QRawFont sized = f.base;
        sized.setPixelSize(pixelSize);
        it = f.sizes.insert(key, sized);
    }
    return *it;
}

} // namespace yk::platform
