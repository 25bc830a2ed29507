#pragma once
// The picture map (NOSHIPIC.LST): for each picture kind an ordered list of
// 24 slots that fixes which file appears at which place of the main window's
// picture panels and of the picture list dialog. A slot holds a file name
// of the kind's folder (no folder part) or nothing.
//
// NOSHIPIC.LST, as written:
//   "PICTURE MAP"
//   the slot count as a printed number (" 24 ")
//   the mizuhiki, template, background, logo and frame lists, 24 lines each,
//   one file name or an empty line per slot (122 lines in all).
// The reader takes at most 24 lines a list whatever the count says.

#include "core/app_paths.h"
#include "core/messages.h"
#include "pictures/picture_kind.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace yk::pictures {

class PictureMap {
public:
    static constexpr int kSlots = 24;
    static inline const QString kFileName = QStringLiteral("NOSHIPIC.LST");
    using List = std::array<QString, kSlots>;

    const List &list(PictureKind kind) const { return lists_[size_t(kind)]; }
    void setList(PictureKind kind, const List &list) { lists_[size_t(kind)] = list; }

    // Reads NOSHIPIC.LST into the five lists. A missing file gives empty
    // lists without a word; a file that does not start with the map's
    // header is reported and gives empty lists. Nothing is reconciled.
    void read(const QString &path, core::Messages &messages);
    // Writes the file whole through a temporary file. False (with the
    // reason) when it could not be written; the old file is then kept.
    bool save(const QString &path, QString *error = nullptr) const;
    QByteArray fileBytes() const;

    // Aligns every list with its folder (reconcileList). True when a list
    // changed.
    bool reconcile(const core::AppPaths &paths);

private:
    std::array<List, kPictureKinds> lists_ {};
};

// Aligns one list with the kind's folder: a slot whose file is no longer
// there, or whose name is no plain file name of the folder, or that repeats
// an earlier slot's name, is emptied; every picture file of the folder (in
// name order) that the list lacks takes the first empty slot, as long as
// one is left. True when the list changed.
bool reconcileList(PictureMap::List &list, const QString &folder, PictureKind kind);

// The picture map as the start reads it: the file, then the lists aligned
// with the folders.
void loadPictureMap(PictureMap &map, const core::AppPaths &paths, core::Messages &messages);

} // namespace yk::pictures
