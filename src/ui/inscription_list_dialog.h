#pragma once
// The list dialog of the front inscription (frmOmote, "表書選択"): pages
// through the inscriptions (20 to a page) or the sentences (10 to a page) in
// two columns, and chooses, types, registers, changes, deletes and inserts.
// The lists are edited in place and saved when the dialog closes after a
// change.

#include "catalog/inscription_lists.h"
#include "core/messages.h"
#include "core/settings_store.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

namespace yk::ui {

class SlotCell;

class InscriptionListDialog : public QDialog {
    Q_OBJECT
public:
    enum class Result { Chosen, Used, Cancelled };

    InscriptionListDialog(catalog::InscriptionLists &lists, const QString &dataFolder,
        core::Messages &messages, core::SettingsStore *settings, QWidget *parent = nullptr);

    Result result() const { return result_; }
    // The chosen slot's text, or the text typed through 新規.
    const QString &text() const { return text_; }

    catalog::InscriptionKind kind() const { return kind_; }
    int page() const { return page_; }
    int selectedSlot() const { return selected_; }

    // Shows the list of that kind from its first page, nothing selected.
    void showKind(catalog::InscriptionKind kind);
    void showPage(int page);
    // Selects a slot (-1: none), turning to its page.
    void select(int slot);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void done(int r) override;

private:
    catalog::SlotList &list() { return lists_.list(kind_); }
    void layOutCells();
    void draw();
    void updateButtons();
    void choose();
    void typeNew();
    void change();
    void remove();
    void insert();
    bool ask(const QString &text);

    catalog::InscriptionLists &lists_;
    QString dataFolder_;
    core::Messages &messages_;
    core::SettingsStore *settings_;
    catalog::InscriptionKind kind_ = catalog::InscriptionKind::Inscription;
    int page_ = 0;
    int selected_ = -1;
    bool changed_ = false;
    Result result_ = Result::Cancelled;
    QString text_;

    QList<SlotCell *> cells_;
    QWidget *pageArea_ = nullptr;
    QLabel *pageLabel_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *new_ = nullptr;
    QPushButton *change_ = nullptr;
    QPushButton *delete_ = nullptr;
    QPushButton *insert_ = nullptr;
    QPushButton *mode_ = nullptr;
};

// Runs the dialog at its place ("OLIST").
InscriptionListDialog::Result chooseInscription(QWidget *parent, catalog::InscriptionLists &lists,
    const QString &dataFolder, core::Messages &messages, core::SettingsStore *settings,
    QString &text);

} // namespace yk::ui
