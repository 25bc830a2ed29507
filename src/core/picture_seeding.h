#pragma once
// The picture folders and the other sub-folders of the DataFolder, made ready
// at start: a picture folder that is new or holds no file gets the factory
// pictures of its kind, so the operator never starts with an empty list.

#include "core/app_paths.h"

namespace yk::core {

// Template, Frame, Musubi, Bkgd and Logo in this order: each missing folder is
// created; a folder that was missing or holds no file receives a copy of every
// file of its seed folder (OrgTemplate, ...). A copy that fails is skipped:
// the operator can still add pictures by hand.
void seedPictureFolders(const AppPaths &paths);

// Creates each of the eight sub-folders that does not exist yet.
void createSubFolders(const AppPaths &paths);

} // namespace yk::core
