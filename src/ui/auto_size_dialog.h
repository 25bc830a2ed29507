#pragma once
// The detail dialog of the automatic sizes ("表書自動サイズ詳細指定" for the
// front inscription, "名前自動サイズ詳細指定" for the names): the base size
// and how much the paper's size and the character count draw on it. The
// reference character count is the system settings dialog's, which alone
// opens this one.

#include "core/app_settings.h"
#include "core/settings_store.h"

#include <QDialog>

class QLabel;
class QSlider;
class QSpinBox;

namespace yk::ui {

enum class AutoSizeMode { Omote = 0, Names = 1 };

class AutoSizeDialog : public QDialog {
    Q_OBJECT
public:
    AutoSizeDialog(AutoSizeMode mode, const core::AutoSizeRule &rule, QWidget *parent = nullptr);

    // The rule with the dialog's values: the base size held to 5..200, each
    // share twice its slider; the reference count as it was.
    core::AutoSizeRule rule() const;
    // "初期値に戻す": the built-in values of the mode, shown, not stored.
    void restoreDefaults();

private:
    void showRule(const core::AutoSizeRule &rule);

    AutoSizeMode mode_;
    core::AutoSizeRule rule_;
    QSpinBox *baseSize_ = nullptr;
    QSlider *paperShare_ = nullptr;
    QSlider *countShare_ = nullptr;
};

// Opens the dialog over parent for the inscription's or the names' rule;
// "決定" stores the dialog's values in the rule. Placement under "CSDET".
// True when stored.
bool showAutoSizeDetail(
    QWidget *parent, AutoSizeMode mode, core::AutoSizeRule &rule, core::SettingsStore &settings);

} // namespace yk::ui
