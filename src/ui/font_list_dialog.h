#pragma once
// The font-list dialog (frmFontSet, "書体選択"): which typefaces the font
// choices offer, checked in a list of the faces the program can set
// vertically. "外字登録" registers the shop's external characters; a double
// click on the list's caption opens the external-character code dialog.

#include "core/app_paths.h"
#include "core/app_settings.h"
#include "core/messages.h"
#include "core/settings_store.h"

#include <QDialog>

class QListWidget;

namespace yk::ui {

class FontListDialog : public QDialog {
    Q_OBJECT
public:
    FontListDialog(core::AppSettings &settings, const core::AppPaths &paths,
        core::Messages &messages, core::SettingsStore *store, QWidget *parent = nullptr);

    // PrepFont: the offered faces, those of the font list checked.
    void prepareFonts();
    QListWidget *list() const { return list_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();

    core::AppSettings &settings_;
    const core::AppPaths &paths_;
    core::Messages &messages_;
    core::SettingsStore *store_;
    QListWidget *list_ = nullptr;
};

// Runs the dialog at its place ("SETFONT"); true when "決定" stored a new
// font list into the settings (the caller saves the settings).
bool chooseFontList(QWidget *parent, core::AppSettings &settings, const core::AppPaths &paths,
    core::Messages &messages, core::SettingsStore *store);

} // namespace yk::ui
