/*
 * Shows a modal one-line name box filled with a preset text. It returns what was typed on "登録", or
 * nothing on "取消" or closing. When a store is given, the dialog's placement is read before it
 * opens and written back after it closes, both under one key.
 */
#include "ui/pattern_name_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

std::optional<QString> askPatternName(
    QWidget *parent, const QString &preset, core::SettingsStore *store)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmTangoEnt"));
    dialog.setWindowTitle(QStringLiteral("パターン名入力"));
    QLineEdit *text
        = makeTextBox(&dialog, QStringLiteral("txtTango"), QStringLiteral("パターン名"));
    text->setText(preset);
    // The box opens about forty average characters wide in its own font.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 40);
    QPushButton *reg = makeButton(&dialog, QStringLiteral("cmdReg"), QStringLiteral("登録"));
    QPushButton *cancel = makeButton(&dialog, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    reg->setDefault(true);
    cancel->setAutoDefault(false);
    QObject::connect(reg, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(reg);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // Fixed at the size the layout asks for, so the dialog cannot be resized.
    dialog.setFixedSize(dialog.sizeHint());
    nameControlsForAccessibility(&dialog);

    const QString key = QStringLiteral("TENT");
    if (store)
        restoreWindowPlacement(*store, key, &dialog);
    // The preset is selected, so typing replaces it at once, while the arrow keys keep it for
    // editing.
    text->selectAll();
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Saved whether or not the name was confirmed, so the next opening comes up where this one was
    // left.
    if (store)
        saveWindowPlacement(*store, key, &dialog);
    if (!confirmed)
        return std::nullopt;
    return text->text();
}

} // namespace yk::ui
