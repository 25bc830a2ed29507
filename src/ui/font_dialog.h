#pragma once
// The font dialog (frmFont, "文字書体"): for each of the nine text elements
// its face, ink and width step, or one face and ink for all of them
// ("一括編集"); "色設定" edits the inks themselves.

#include "core/app_settings.h"
#include "core/settings_store.h"
#include "design/text_style.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;

namespace yk::ui {

class NumberField;
class OptionControl;

using TextStyles = std::array<design::TextStyle, design::kTextElementCount>;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    // `saveSettings` writes the settings file when the colour dialog changed
    // the inks.
    FontDialog(const TextStyles &styles, core::AppSettings &settings,
        std::function<void()> saveSettings, core::SettingsStore *store, QWidget *parent = nullptr);

    // The styles as the rows show them. A row that shows no face (its face
    // is not in the font list) keeps the face it had.
    TextStyles styles() const;

private:
    void fillInks();
    void applyMode();
    void editInks();

    TextStyles original_;
    core::AppSettings &settings_;
    std::function<void()> saveSettings_;
    core::SettingsStore *store_;
    std::array<QComboBox *, design::kTextElementCount> faces_ {};
    std::array<QComboBox *, design::kTextElementCount> inks_ {};
    std::array<NumberField *, design::kTextElementCount> aspects_ {};
    QComboBox *allFaces_ = nullptr;
    QComboBox *allInks_ = nullptr;
    OptionControl *allMode_ = nullptr;
    OptionControl *rowMode_ = nullptr;
};

// "文字書体": the dialog at its place ("SELFONT"); true when "決定" stored
// the rows into `styles`.
bool chooseFonts(QWidget *parent, TextStyles &styles, core::AppSettings &settings,
    std::function<void()> saveSettings, core::SettingsStore *store);

} // namespace yk::ui
