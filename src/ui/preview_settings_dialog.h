#pragma once
// The preview settings (frmBackGround, "プレビュー画面設定"): the guide grid
// of the preview ("なし", "2cm", "5cm") and its colour, and whether the
// preview shows the knot's sketch when the sheet has no mizuhiki.

#include "core/app_settings.h"
#include "core/settings_store.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;

namespace yk::ui {

struct PreviewModes {
    int guideImageMode = 1; // 0 "なし", 1 "あり"
    int gridMode = 0; // 0 "なし", 1 "2cm", 2 "5cm"
    bool operator==(const PreviewModes &) const = default;
};

// Shows the preview settings modally over parent with the given modes, for
// the system settings' "画面設定". The grid colour is written into
// settings.gridColour as soon as it is chosen (and put back on "取消"). The
// two modes as confirmed with "決定", or nullopt; the caller keeps them
// until its own "決定".
std::optional<PreviewModes> askPreviewSettings(
    QWidget *parent, PreviewModes modes, core::AppSettings &settings, core::SettingsStore &store);

class PreviewSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PreviewSettingsDialog(
        PreviewModes modes, core::AppSettings &settings, QWidget *parent = nullptr);

    PreviewModes modes() const;
    // Opens the colour dialog for the grid colour.
    void chooseGridColour();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showColour();

    core::AppSettings &settings_;
    int colourAtOpening_;
    QComboBox *grid_ = nullptr;
    QComboBox *guide_ = nullptr;
    QLabel *colour_ = nullptr;
};

} // namespace yk::ui
