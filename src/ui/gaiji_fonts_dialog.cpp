/*
 * Edits the external-character fonts of the settings in a grid with one row per font: a box for
 * the face name and a box for the start code in hexadecimal. The constructor fills the boxes from
 * the settings. store() writes every row back through parseGaijiCode. reject() asks before
 * discarding once a box has been edited. editGaijiFonts runs the dialog through execPlaced under
 * the key "GAIJISET".
 */
#include "ui/gaiji_fonts_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/modal_run.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace yk::ui {

// Only one to four hex digits, after trimming, parse; anything else gives 0, including an empty
// box and a longer code such as "FFFFFF" that the box still accepts. Four digits wrap into the
// signed range: "8000" reads as 32768, which qint16 turns into -32768, while "7FFF" stays 32767.
int parseGaijiCode(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    const QString t = text.trimmed();
    if (!hex.match(t).hasMatch())
        return 0;
    return int(qint16(quint16(t.toUInt(nullptr, 16))));
}

// Masking the low 16 bits undoes the signed wrap of parseGaijiCode, so -32768 becomes 0x8000 and
// shows as "8000". A code of 0 shows as "0".
QString gaijiCodeText(int code)
{
    return QString::number(unsigned(code) & 0xFFFF, 16).toUpper();
}

GaijiFontsDialog::GaijiFontsDialog(
    core::AppSettings &settings, core::Messages &messages, QWidget *parent)
    : QDialog(parent)
    , settings_(settings)
    , messages_(messages)
{
    setObjectName(QStringLiteral("frmGaijiSet"));
    setWindowTitle(QStringLiteral("外字コード設定"));
    setModal(true);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("名  称"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("開始コード"), this), 0, 2);
    for (int j = 0; j < core::AppSettings::kGaijiFonts; ++j) {
        auto *number = new QLabel(QString::number(j + 1), this);
        number->setObjectName(QStringLiteral("lblNo_%1").arg(j));
        QLineEdit *name = makeTextBox(this, QStringLiteral("txtName_%1").arg(j),
            QStringLiteral("外字書体%1の名称").arg(j + 1));
        QLineEdit *code = makeTextBox(this, QStringLiteral("txtCode_%1").arg(j),
            QStringLiteral("外字書体%1の開始コード").arg(j + 1));
        // The name box is made wide enough for twelve copies of one wide character.
        name->setMinimumWidth(fontMetrics().horizontalAdvance(QString(12, QChar(0x6F22))));
        code->setMaxLength(8);
        code->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("FFFFFF")) + 16);
        name->setText(settings.gaijiFonts[size_t(j)].faceName);
        code->setText(gaijiCodeText(settings.gaijiFonts[size_t(j)].firstCode));
        // textEdited fires only for edits by the user, not for the setText calls above, so filling
        // the rows does not mark the dialog as changed.
        for (QLineEdit *box : {name, code})
            connect(box, &QLineEdit::textEdited, this, [this] { changed_ = true; });
        grid->addWidget(number, j + 1, 0);
        grid->addWidget(name, j + 1, 1);
        grid->addWidget(code, j + 1, 2);
        names_[size_t(j)] = name;
        codes_[size_t(j)] = code;
    }
    QPushButton *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    connect(ok, &QPushButton::clicked, this, &GaijiFontsDialog::store);
    connect(cancel, &QPushButton::clicked, this, &GaijiFontsDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    nameControlsForAccessibility(this);
}

// Every row is overwritten, even an unchanged one, and a code box that does not parse stores 0.
void GaijiFontsDialog::store()
{
    for (int j = 0; j < core::AppSettings::kGaijiFonts; ++j)
        settings_.gaijiFonts[size_t(j)]
            = {names_[size_t(j)]->text(), parseGaijiCode(codes_[size_t(j)]->text())};
}

// "取消", Esc and the close box alike.
void GaijiFontsDialog::reject()
{
    // With no edit the dialog closes at once; after an edit it closes only on a Yes to the discard
    // question.
    if (changed_
        && messages_.show(QStringLiteral("変更を破棄しますか？"), core::applicationTitle(),
               core::MessageIcon::Question, core::MessageButtons::YesNo)
            != core::MessageAnswer::Yes)
        return;
    QDialog::reject();
}

void editGaijiFonts(QWidget *parent, core::AppSettings &settings, core::Messages &messages,
    core::SettingsStore *store)
{
    GaijiFontsDialog dialog(settings, messages, parent);
    execPlaced(dialog, store, QStringLiteral("GAIJISET"));
}

} // namespace yk::ui
