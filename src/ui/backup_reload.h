#pragma once
// After a load the shop's settings and lists are read again from the files
// just loaded, and the window shows them. The sheet being composed, the print
// history, the patterns and the side inscriptions stay as they are.

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

void reloadDataFiles(sheet::SheetDocument &document);

} // namespace yk::ui
