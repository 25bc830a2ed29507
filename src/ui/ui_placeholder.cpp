// The windows and dialogs live in this library.
namespace yk::ui {
void uiLibraryAnchor() {}
} // namespace yk::ui
