#pragma once
// The input dialog of the front inscription (frmFreeOmote, "表書入力" /
// "文章入力"): a typed text, used as the sheet's inscription ("決定") or
// registered in the list of its kind ("登録", which saves both lists at
// once).

#include "catalog/inscription_lists.h"
#include "core/messages.h"
#include "core/settings_store.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace yk::ui {

class InscriptionEntryDialog : public QDialog {
    Q_OBJECT
public:
    enum class Result { Used, Registered, Cancelled };

    // `targetSlot`: the slot 登録 stores into, -1 for the first free one. A
    // text to change (a target slot and a text that is not blank) offers
    // only 登録 and 取消.
    InscriptionEntryDialog(catalog::InscriptionLists &lists, const QString &dataFolder,
        core::Messages &messages, catalog::InscriptionKind kind, const QString &text,
        int targetSlot, QWidget *parent = nullptr);

    Result result() const { return result_; }
    // The text as typed, line breaks as CR LF.
    QString text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool textIsBlank();
    void use();
    void registerText();

    catalog::InscriptionLists &lists_;
    QString dataFolder_;
    core::Messages &messages_;
    catalog::InscriptionKind kind_;
    int target_;
    Result result_ = Result::Cancelled;
    QPlainTextEdit *box_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *register_ = nullptr;
};

// Runs the dialog at its place ("FOMOTE").
InscriptionEntryDialog::Result askInscription(QWidget *parent, catalog::InscriptionLists &lists,
    const QString &dataFolder, core::Messages &messages, core::SettingsStore *settings,
    catalog::InscriptionKind kind, QString &text, int targetSlot);

} // namespace yk::ui
