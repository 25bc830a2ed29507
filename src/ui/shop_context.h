#pragma once
// What the shop's dialogs work on: the shop's data, the per-user store
// (placements, last folders) and the message boxes.

namespace yk::core {
class Messages;
class SettingsStore;
} // namespace yk::core
namespace yk::sheet {
class SheetDocument;
struct ShopData;
} // namespace yk::sheet

namespace yk::ui {

struct ShopContext {
    sheet::ShopData &data;
    core::SettingsStore &store;
    core::Messages &messages;
    // The sheet and its printer, for the dialogs that print (the paper
    // editor's calibration); null where there is nothing to print on.
    sheet::SheetDocument *document = nullptr;
};

} // namespace yk::ui
