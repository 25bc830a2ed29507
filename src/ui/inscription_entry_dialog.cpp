/*
 * Builds and runs the text entry for one inscription or sentence. The constructor shows the given
 * text in a plain-text box sized for the kind, and the buttons lead to use() or registerText();
 * both first refuse a blank text through textIsBlank(). use() only records Result::Used, while
 * registerText() writes the text into a slot of the kind's list and saves the lists before
 * accepting. askInscription() runs the dialog at its stored place and copies the text back to the
 * caller unless it was cancelled. Line breaks are LF inside the box and CR LF outside it,
 * converted on the way in and again in text().
 */
#include "ui/inscription_entry_dialog.h"

#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/external_character_input.h"
#include "ui/form_parts.h"
#include "ui/modal_run.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

using catalog::InscriptionKind;

InscriptionEntryDialog::InscriptionEntryDialog(catalog::InscriptionLists &lists,
    const QString &dataFolder, core::Messages &messages, InscriptionKind kind, const QString &text,
    int targetSlot, QWidget *parent)
    : QDialog(parent)
    , lists_(lists)
    , dataFolder_(dataFolder)
    , messages_(messages)
    , kind_(kind)
    , target_(targetSlot)
{
    setObjectName(QStringLiteral("frmFreeOmote"));
    setWindowTitle(catalog::kindName(kind) + QStringLiteral("入力"));
    setModal(true);
    // The kind decides the box height, whether Enter breaks a line, and whether 決定 is the default
    // button.
    const bool sentence = kind == InscriptionKind::Sentence;

    box_ = new QPlainTextEdit(this);
    box_->setObjectName(QStringLiteral("txtOmoteEnt"));
    box_->setAccessibleName(windowTitle());
    box_->setTabChangesFocus(true);
    // The caller's text is copied so that replacing CR LF with LF leaves the const argument alone;
    // the box holds LF, and text() converts back.
    QString shown = text;
    box_->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont big = box_->font();
    // Enlarged by 1.3, e.g. a 10-point font becomes 13 points; the metrics below come from this
    // larger font so the sizes match what is drawn.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    box_->setFont(big);
    // An inscription takes a line or two, a sentence four or five.
    const QFontMetrics metrics(big);
    const int lines = sentence ? 5 : 2;
    // Wide enough for eighteen copies of one character in the large font.
    box_->setMinimumWidth(metrics.horizontalAdvance(QString(18, QChar(0x6F22))));
    // Exactly `lines` lines high: line spacing times 2 or 5, plus the frame on both sides and the
    // document margin above and below, so the box keeps this height though it is added with
    // stretch.
    box_->setFixedHeight(metrics.lineSpacing() * lines + 2 * box_->frameWidth()
        + 2 * int(box_->document()->documentMargin()));
    keepExternalCharacters(box_);
    // The dialog sees the box's key presses first, so Enter in an inscription confirms instead of
    // inserting a line break (see eventFilter).
    box_->installEventFilter(this);

    ok_ = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"),
        QStringLiteral("表書を変更しますが登録はしません"));
    register_ = makeButton(
        this, QStringLiteral("cmdReg"), QStringLiteral("登録"), QStringLiteral("表書を登録します"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"),
        QStringLiteral("何もせず戻ります"));
    connect(ok_, &QPushButton::clicked, this, &InscriptionEntryDialog::use);
    connect(register_, &QPushButton::clicked, this, &InscriptionEntryDialog::registerText);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Changing a registered text offers only 登録.
    ok_->setVisible(!(targetSlot >= 0 && !text.trimmed().isEmpty()));
    // In a sentence Enter breaks the line.
    ok_->setDefault(!sentence && ok_->isVisibleTo(this));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(register_);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box_, 1);
    layout->addLayout(buttons);
    nameControlsForAccessibility(this);
    // Focus starts in the box with the cursor after the existing text, ready to extend it.
    box_->setFocus();
    box_->moveCursor(QTextCursor::End);
}

QString InscriptionEntryDialog::text() const
{
    // Every LF becomes CR LF, e.g. "a\nb" is returned as "a\r\nb", undoing the constructor's
    // conversion.
    QString t = box_->toPlainText();
    return t.replace(u'\n', QStringLiteral("\r\n"));
}

// Only key presses in the box of an inscription are caught; in a sentence Enter reaches the box,
// and every other event goes to the base class.
bool InscriptionEntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    // An inscription is one line: Enter confirms with the button offered.
    if (watched == box_ && event->type() == QEvent::KeyPress
        && kind_ == InscriptionKind::Inscription) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // When 決定 is hidden (a registered text being changed) Enter registers instead; true is
            // returned either way so the box never gets the line break.
            if (ok_->isVisibleTo(this))
                use();
            else
                registerText();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// True, after a warning, when the text is empty or only whitespace, so neither button accepts a
// blank text.
bool InscriptionEntryDialog::textIsBlank()
{
    if (!text().trimmed().isEmpty())
        return false;
    const QString kind = catalog::kindName(kind_);
    messages_.tell(kind + QStringLiteral("を入力してください。"), kind + QStringLiteral("入力"),
        core::MessageIcon::Warning);
    return true;
}

void InscriptionEntryDialog::use()
{
    if (textIsBlank())
        return;
    // result_ stays Cancelled unless a button gets past the checks, so 取消 or the close box reports
    // Cancelled.
    result_ = Result::Used;
    accept();
}

void InscriptionEntryDialog::registerText()
{
    if (textIsBlank())
        return;
    catalog::SlotList &list = lists_.list(kind_);
    // A given target slot is overwritten; otherwise freeSlot() picks one, and a negative answer
    // means none is free.
    const int slot = target_ >= 0 ? target_ : list.freeSlot();
    // No free slot, or a target beyond the capacity, ends here with a warning while the dialog
    // stays open.
    if (slot < 0 || slot >= list.capacity()) {
        messages_.tell(QStringLiteral("いっぱいです。登録できません。"),
            catalog::kindName(kind_) + QStringLiteral("入力"), core::MessageIcon::Warning);
        return;
    }
    list.set(slot, text());
    QString file;
    QString error;
    // Both lists are saved together; a failed write is only reported, and the dialog still accepts
    // as Registered with the text already in the list in memory.
    if (!lists_.save(dataFolder_, &file, &error))
        sheet::tellWriteFailed(messages_, file, error);
    result_ = Result::Registered;
    accept();
}

InscriptionEntryDialog::Result askInscription(QWidget *parent, catalog::InscriptionLists &lists,
    const QString &dataFolder, core::Messages &messages, core::SettingsStore *settings,
    InscriptionKind kind, QString &text, int targetSlot)
{
    // The dialog lives on the stack, so its result and text are read after execPlaced returns and
    // before it is destroyed.
    InscriptionEntryDialog dialog(lists, dataFolder, messages, kind, text, targetSlot, parent);
    execPlaced(dialog, settings, QStringLiteral("FOMOTE"));
    // On Used or Registered the caller's text becomes the CR LF form; on Cancelled it stays as
    // passed.
    if (dialog.result() != InscriptionEntryDialog::Result::Cancelled)
        text = dialog.text();
    return dialog.result();
}

} // namespace yk::ui
