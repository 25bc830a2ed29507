#pragma once
// The colour dialog (frmColor, "印刷色設定"): the five inks a text can be
// printed in, each changed with Qt's colour chooser. "決定" keeps them in
// the settings and writes the settings file at once.

#include "core/app_settings.h"
#include "core/settings_store.h"

#include <QDialog>

#include <array>
#include <functional>

class QPushButton;

namespace yk::ui {

// A swatch of an ink: a black frame around the colour.
QPixmap inkSwatch(const QColor &colour, QSize size);

class InkDialog : public QDialog {
    Q_OBJECT
public:
    // `save` writes the settings file after "決定" changed the inks.
    InkDialog(core::AppSettings &settings, std::function<void()> save, QWidget *parent = nullptr);

    QColor colour(int ink) const { return colours_[size_t(ink)]; }

private:
    void pick(int ink);
    void showSwatch(int ink);
    void confirm();

    core::AppSettings &settings_;
    std::function<void()> save_;
    std::array<QColor, core::AppSettings::kSelectableInks> colours_;
    std::array<QPushButton *, core::AppSettings::kSelectableInks> swatches_ {};
};

// Runs the dialog at its place ("SETCOL").
void editInks(QWidget *parent, core::AppSettings &settings, std::function<void()> save,
    core::SettingsStore *store);

} // namespace yk::ui
