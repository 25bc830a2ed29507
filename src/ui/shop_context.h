#pragma once
// What the shop's dialogs work on: the shop's data, the per-user store
// (placements, last folders) and the message boxes.

namespace yk::core {
class Messages;
class SettingsStore;
} // namespace yk::core
namespace yk::sheet {
struct ShopData;
}

namespace yk::ui {

struct ShopContext {
    sheet::ShopData &data;
    core::SettingsStore &store;
    core::Messages &messages;
};

} // namespace yk::ui
