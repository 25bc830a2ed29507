#include "pictures/picture_map.h"

#include "platform/data_lock.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace yk::pictures {

namespace {

const QString kHeader = QStringLiteral("PICTURE MAP");

// The lists in the order of the file, which is the kinds' order.
constexpr auto kFileOrder = allPictureKinds();

// A slot names a file directly in its folder. Anything else (a path, a name
// with a line break that would split the file's lines) could make the
// dialogs act on a file outside the folder, so it is no slot's content.
bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

} // namespace

void PictureMap::read(const QString &path, core::Messages &messages)
{
    lists_ = {};
    std::optional<platform::TextFileReader> in = platform::TextFileReader::open(path);
    if (!in)
        return;
    if (in->readLine().value_or(QString()) != kHeader) {
        messages.tell(QStringLiteral("画像関連データファイル [%1] が壊れています。").arg(kFileName),
            QStringLiteral("ファイル異常"), core::MessageIcon::Error);
        return;
    }
    // A count that is no number reads nothing; the lists then come from
    // the folders alone.
    bool ok = false;
    const int count = qBound(0, in->readLine().value_or(QString()).trimmed().toInt(&ok), kSlots);
    for (PictureKind kind : kFileOrder)
        for (int i = 0; i < (ok ? count : 0); ++i)
            lists_[size_t(kind)][size_t(i)] = in->readLine().value_or(QString());
}

QByteArray PictureMap::fileBytes() const
{
    platform::TextFileWriter out;
    out.rawLine(kHeader);
    out.numberLine(kSlots);
    for (PictureKind kind : kFileOrder)
        for (const QString &name : lists_[size_t(kind)])
            out.rawLine(name);
    return out.bytes();
}

bool PictureMap::save(const QString &path, QString *error) const
{
    return platform::replaceStoreFile(path, fileBytes(), error);
}

bool PictureMap::reconcile(const core::AppPaths &paths)
{
    bool changed = false;
    for (PictureKind kind : kFileOrder)
        changed |= reconcileList(lists_[size_t(kind)], pictureFolder(paths, kind), kind);
    return changed;
}

bool reconcileList(PictureMap::List &list, const QString &folder, PictureKind kind)
{
    const QDir dir(folder);
    bool changed = false;
    QSet<QString> listed;
    for (QString &name : list) {
        if (name.isEmpty())
            continue;
        if (!isPlainFileName(name) || listed.contains(name)
            || !QFileInfo(dir.filePath(name)).isFile()) {
            name.clear();
            changed = true;
            continue;
        }
        listed.insert(name);
    }
    const QStringList files
        = dir.entryList(pictureNameFilters(kind), QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    auto empty = list.begin();
    for (const QString &file : files) {
        if (listed.contains(file) || !isPlainFileName(file))
            continue;
        empty = std::find_if(empty, list.end(), [](const QString &s) { return s.isEmpty(); });
        if (empty == list.end())
            break;
        *empty = file;
        listed.insert(file);
        changed = true;
    }
    return changed;
}

void loadPictureMap(PictureMap &map, const core::AppPaths &paths, core::Messages &messages)
{
    map.read(paths.file(PictureMap::kFileName), messages);
    map.reconcile(paths);
}

} // namespace yk::pictures
