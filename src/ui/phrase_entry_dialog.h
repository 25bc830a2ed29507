#pragma once
// The phrase entry dialog (frmTangoEnt, "固定語句入力"): one line of text,
// "登録" or "取消". The dictionary asks for a new or changed phrase with it;
// the pattern dialog asks for a pattern's name.

#include "core/settings_store.h"

#include <QColor>
#include <QDialog>

#include <optional>

class QLineEdit;

namespace yk::ui {

class PhraseEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit PhraseEntryDialog(QWidget *parent = nullptr);
    QLineEdit *textBox() const { return box_; }
    // 1 when "登録" was pressed, 0 otherwise.
    int tag() const { return tag_; }

private:
    QLineEdit *box_;
    int tag_ = 0;
};

// Asks at the dialog's place ("TENT"); the text when "登録" was pressed,
// nullopt when cancelled in any way. A caption and background colour the
// caller gives replace the dialog's own.
std::optional<QString> askPhrase(QWidget *parent, const QString &text,
    core::SettingsStore *settings, const QString &caption = QString(),
    const QColor &background = QColor());

} // namespace yk::ui
