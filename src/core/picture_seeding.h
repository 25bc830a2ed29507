#pragma once
// The picture folders and the other sub-folders of the DataFolder, made ready
// at start: a picture folder that is new or holds no file gets the factory
// pictures of its kind, so the operator never starts with an empty list.

#include "core/app_paths.h"

#include <QStringList>

namespace yk::core {

// Template, Frame, Musubi, Bkgd and Logo in this order: a folder that is
// missing or holds no file receives a copy of every file of its seed folder
// (OrgTemplate, ...). The copies are made in a work folder beside it that is
// renamed into place when all are made, so a start cut short leaves the
// folder as it was and the next start fills it whole; a folder with files is
// never touched, so a factory picture the operator deleted stays deleted.
// Returns what could not be done, in the program's words (empty when all
// went well); a kind that failed is left for the next start.
QStringList seedPictureFolders(const AppPaths &paths);

// Creates each of the eight sub-folders that does not exist yet; returns the
// folders that could not be made, in the program's words.
QStringList createSubFolders(const AppPaths &paths);

} // namespace yk::core
