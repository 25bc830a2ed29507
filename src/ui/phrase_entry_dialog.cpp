/*
 * Builds a modal dialog with one text box and two buttons, and asks for a phrase with it.
 * askPhrase fills the box, may replace the title and window colour, and runs the dialog through
 * execPlaced under the "TENT" place. It returns the box's text only when the "登録" handler has set
 * tag_ to 1.
 */
#include "ui/phrase_entry_dialog.h"

#include "ui/accessible_names.h"
#include "ui/external_character_input.h"
#include "ui/form_parts.h"
#include "ui/modal_run.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

PhraseEntryDialog::PhraseEntryDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTangoEnt"));
    setWindowTitle(QStringLiteral("固定語句入力"));
    setModal(true);
    box_ = makeTextBox(this, QStringLiteral("txtTango"), QStringLiteral("固定語句"));
    // The box is made wide enough for twenty copies of one character in its own font, so its width
    // follows the font size.
    box_->setMinimumWidth(box_->fontMetrics().horizontalAdvance(QString(20, QChar(0x6F22))));
    keepExternalCharacters(box_);
    QPushButton *reg = makeButton(this, QStringLiteral("cmdReg"), QStringLiteral("登録"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    reg->setDefault(true);
    // Only this handler sets tag_, and it does so before accept(). "取消", Esc and the close box
    // leave tag_ at 0, which askPhrase reads as cancelled.
    connect(reg, &QPushButton::clicked, this, [this] {
        tag_ = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(reg);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box_);
    layout->addLayout(buttons);
    nameControlsForAccessibility(this);
}

std::optional<QString> askPhrase(QWidget *parent, const QString &text,
    core::SettingsStore *settings, const QString &caption, const QColor &background)
{
    PhraseEntryDialog dialog(parent);
    dialog.textBox()->setText(text);
    // An empty caption keeps the title set in the constructor.
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    // The default QColor is invalid, so a caller that gives no colour keeps the dialog's own
    // palette.
    if (background.isValid()) {
        QPalette p = dialog.palette();
        p.setColor(QPalette::Window, background);
        dialog.setPalette(p);
    }
    execPlaced(dialog, settings, QStringLiteral("TENT"));
    if (dialog.tag() != 1)
        return std::nullopt;
    return dialog.textBox()->text();
}

} // namespace yk::ui
