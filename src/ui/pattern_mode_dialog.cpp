/*
 * Asks for the pattern-management mode with two radio options. Only "決定" writes the checked
 * option's id into settings.patternMode; any other close returns false and leaves the settings as
 * they were. The options and buttons belong to the dialog, while the button group only pairs each
 * option with its id.
 */
#include "ui/pattern_mode_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yk::ui {

bool choosePatternMode(QWidget *parent, core::AppSettings &settings)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmSetPatternMode"));
    dialog.setWindowTitle(QStringLiteral("パターン設定"));
    QRadioButton *basic
        = makeRadio(&dialog, QStringLiteral("optPtnMode_0"), QStringLiteral("基本パターン管理"));
    QRadioButton *extended
        = makeRadio(&dialog, QStringLiteral("optPtnMode_1"), QStringLiteral("拡張パターン管理"));
    // The group stays on the stack beside the dialog and maps the options to ids 0 and 1, which
    // checkedId() reports below.
    QButtonGroup group;
    group.addButton(basic, 0);
    group.addButton(extended, 1);
    // A mode the file holds other than 0 and 1 shows neither option on.
    group.setExclusive(false);
    basic->setChecked(settings.patternMode == 0);
    extended->setChecked(settings.patternMode == 1);
    // Exclusive again from here, so once the operator picks one option the other turns off.
    group.setExclusive(true);

    QPushButton *ok = makeButton(&dialog, QStringLiteral("cmdOk"), QStringLiteral("決定"),
        QStringLiteral("各種設定を決定します"));
    QPushButton *cancel = makeButton(&dialog, QStringLiteral("cmdCancel"), QStringLiteral("取消"),
        QStringLiteral("設定を元に戻します"));
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(basic);
    layout->addWidget(extended);
    // Half a text line of space separates the options from the buttons.
    layout->addSpacing(dialog.fontMetrics().height() / 2);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized by the operator.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    nameControlsForAccessibility(&dialog);

    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Neither on (a mode of another program left in the file) stores -1,
    // which the pattern list takes as extended like every value but 0.
    settings.patternMode = group.checkedId();
    return true;
}

} // namespace yk::ui
