#pragma once
// The external-character code dialog (frmGaijiSet, "外字コード設定"): the
// three external-character fonts of the settings, each a face name and the
// Shift-JIS code its characters start at, typed in hexadecimal.

#include "core/app_settings.h"
#include "core/messages.h"
#include "core/settings_store.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace yk::ui {

// "F740" -> -2240: hexadecimal read as a signed 16-bit value; 0 for a text
// that is not a hexadecimal number of at most four digits.
int parseGaijiCode(const QString &text);
// -2240 -> "F740": the low 16 bits in uppercase, without leading zeros.
QString gaijiCodeText(int code);

class GaijiFontsDialog : public QDialog {
    Q_OBJECT
public:
    GaijiFontsDialog(
        core::AppSettings &settings, core::Messages &messages, QWidget *parent = nullptr);

    // "決定": stores the rows; the dialog stays open and stays marked as it
    // was.
    void store();
    void reject() override;

private:
    core::AppSettings &settings_;
    core::Messages &messages_;
    std::array<QLineEdit *, core::AppSettings::kGaijiFonts> names_ {};
    std::array<QLineEdit *, core::AppSettings::kGaijiFonts> codes_ {};
    bool changed_ = false;
};

// Runs the dialog at its place ("GAIJISET").
void editGaijiFonts(QWidget *parent, core::AppSettings &settings, core::Messages &messages,
    core::SettingsStore *store);

} // namespace yk::ui
