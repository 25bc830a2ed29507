#pragma once
// The name of a pattern, asked in the phrase-entry dialog's shape
// (frmTangoEnt: txtTango, "登録", "取消") under the caption "パターン名入力".

#include "core/settings_store.h"

#include <QString>

#include <optional>

class QWidget;

namespace yk::ui {

// The text when "登録" was pressed (it may be empty); nothing when the
// dialog was cancelled or closed. `store` keeps the placement (may be null).
std::optional<QString> askPatternName(
    QWidget *parent, const QString &preset, core::SettingsStore *store);

} // namespace yk::ui
