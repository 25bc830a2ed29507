#pragma once
// Where the pictures of a design are read from. A design keeps each picture
// as the full path it was chosen under, written on another machine or under
// Windows as often as here, and a pattern file from another shop sets those
// paths as it likes. So a picture is always read from this data folder: the
// file of the stored path's name in the folder of its kind (Musubi, Bkgd,
// Template, Frame, Logo). Nothing outside the data folder is ever opened,
// and the stored path is kept as it was, for the files written back.

#include "core/app_paths.h"
#include "design/sheet_design.h"
#include "render/left_out.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yk::sheet {

// The stored path's file name (after the last '/' or '\'); empty when it
// names no file ("", ".", "..", a path ending in a separator).
QString storedPictureName(const QString &stored);

// The file `stored` names inside `folder`; empty when it names no file. A
// name that differs only in case from a file of the folder (a path written
// under Windows) finds that file.
QString pictureFileIn(const QString &folder, const QString &stored);

// The design as drawn: every picture path replaced by its file in the data
// folder (the photo is already a name inside NPICT).
design::SheetDesign drawnDesign(const design::SheetDesign &design, const core::AppPaths &paths);

struct PictureProblem {
    render::SheetPart part;
    QString message; // in the program's words, naming the layer and the file
};

// The pictures the design shows (only its layers that are on) whose file the
// data folder lacks or cannot read; the layer stays empty. `screenParts`
// includes the background picture, which only the screen shows.
std::vector<PictureProblem> pictureProblems(
    const design::SheetDesign &design, const core::AppPaths &paths, bool screenParts = true);

// The message for a photo the design names that the photo folder lacks.
QString missingPhotoMessage(const QString &name);

// The messages for the parts a drawing left out as unreadable (a file that
// is there but holds no picture), except those in `told`.
QStringList unreadablePictureMessages(
    const design::SheetDesign &design, render::SheetParts parts, render::SheetParts told = {});

} // namespace yk::sheet
