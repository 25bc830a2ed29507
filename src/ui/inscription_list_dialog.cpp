/*
 * Pages through one of the two inscription lists and chooses, adds, changes, deletes or inserts
 * texts in it. Twenty SlotCell widgets are made once, and layOutCells() lays them out again
 * whenever the kind changes. draw() fills the visible cells from page_, and updateButtons()
 * enables the editing buttons from selected_. Each editing command changes the SlotList in place
 * and sets changed_, and done() saves both lists once as the dialog closes, whatever its result.
 * chooseInscription() runs the dialog at its stored place and hands back the chosen or typed text.
 */
#include "ui/inscription_list_dialog.h"

#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/inscription_entry_dialog.h"
#include "ui/modal_run.h"
#include "ui/slot_cell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace yk::ui {

using catalog::InscriptionKind;

namespace {

// The most cells a page can need; cells beyond the list's page size are hidden by layOutCells().
constexpr int kMaxCells = 20;

// Flips between the two kinds; the mode button always names and switches to the kind not listed
// now.
InscriptionKind other(InscriptionKind kind)
{
    return kind == InscriptionKind::Inscription ? InscriptionKind::Sentence
                                                : InscriptionKind::Inscription;
}

} // namespace

InscriptionListDialog::InscriptionListDialog(catalog::InscriptionLists &lists,
    const QString &dataFolder, core::Messages &messages, core::SettingsStore *settings,
    QWidget *parent)
    : QDialog(parent)
    , lists_(lists)
    , dataFolder_(dataFolder)
    , messages_(messages)
    , settings_(settings)
{
    setObjectName(QStringLiteral("frmOmote"));
    setModal(true);
    // While the dialog is open every page of slots may be used.
    lists_.list(InscriptionKind::Inscription).roundUpCount();
    lists_.list(InscriptionKind::Sentence).roundUpCount();

    pageArea_ = new QWidget(this);
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    pageArea_->setFocusPolicy(Qt::StrongFocus);
    pageArea_->setAccessibleName(QStringLiteral("一覧"));
    auto *grid = new QGridLayout(pageArea_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    for (int i = 0; i < kMaxCells; ++i) {
        auto *cell = new SlotCell(pageArea_);
        cell->setObjectName(QStringLiteral("lblOmote_%1").arg(i));
        // Cell i stands for slot page_ * pageSize + i, worked out at click time so one connection
        // serves every page and both kinds; e.g. cell 3 on page 2 with 20 a page selects slot 43.
        connect(cell, &SlotCell::clicked, this, [this, i] {
            select(page_ * list().pageSize() + i);
            pageArea_->setFocus();
        });
        // A double click goes to choose(), like 決定, which uses the current selection.
        connect(cell, &SlotCell::doubleClicked, this, &InscriptionListDialog::choose);
        cells_ << cell;
    }
    // Room for ten inscriptions of a line or five sentences of four lines
    // in each column, whichever list is shown.
    const QFontMetrics cell(font());
    // Width for two columns of fourteen characters; height for five blocks of four lines plus 10
    // pixels, with the four gaps between them, so either kind fits without resizing.
    pageArea_->setMinimumSize(2 * cell.horizontalAdvance(QString(14, QChar(0x6F22))),
        5 * (4 * cell.lineSpacing() + 10) + 4 * grid->spacing());

    previous_ = makeButton(this, QStringLiteral("cmdRev"), QStringLiteral("前ページ"));
    next_ = makeButton(this, QStringLiteral("cmdNext"), QStringLiteral("次ページ"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    // Wide enough for a three-digit page label plus padding, so the label does not jump as pages
    // change.
    pageLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100頁")) + 12);
    mode_ = makeButton(this, QStringLiteral("cmdMode"), QStringLiteral("文章"),
        QStringLiteral("表書と文章の一覧を切り替えます"));
    new_ = makeButton(this, QStringLiteral("cmdNew"), QStringLiteral("新規"));
    change_ = makeButton(this, QStringLiteral("cmdReg"), QStringLiteral("変更"));
    delete_ = makeButton(this, QStringLiteral("cmdDel"), QStringLiteral("削除"));
    insert_ = makeButton(this, QStringLiteral("cmdIns"), QStringLiteral("挿入"));
    QPushButton *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    // 決定 is the default, so Enter, which keyPressEvent passes on to QDialog, chooses the
    // selection.
    ok->setDefault(true);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(mode_, &QPushButton::clicked, this, [this] { showKind(other(kind_)); });
    connect(new_, &QPushButton::clicked, this, &InscriptionListDialog::typeNew);
    connect(change_, &QPushButton::clicked, this, &InscriptionListDialog::change);
    connect(delete_, &QPushButton::clicked, this, &InscriptionListDialog::remove);
    connect(insert_, &QPushButton::clicked, this, &InscriptionListDialog::insert);
    connect(ok, &QPushButton::clicked, this, &InscriptionListDialog::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *paging = new QHBoxLayout;
    paging->addWidget(mode_);
    paging->addStretch(1);
    paging->addWidget(previous_);
    paging->addWidget(pageLabel_);
    paging->addWidget(next_);
    auto *edits = new QHBoxLayout;
    for (QPushButton *b : {new_, change_, delete_, insert_})
        edits->addWidget(b);
    edits->addStretch(1);
    edits->addWidget(ok);
    edits->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(paging);
    layout->addWidget(pageArea_, 1);
    layout->addLayout(edits);

    // Runs only after every button exists, since it sets mode_'s text and draw() enables the
    // paging and editing buttons.
    showKind(InscriptionKind::Inscription);
    nameControlsForAccessibility(this);
    pageArea_->setFocus();
}

void InscriptionListDialog::showKind(InscriptionKind kind)
{
    kind_ = kind;
    // A slot of the other list means nothing here.
    selected_ = -1;
    const QString name = catalog::kindName(kind);
    setWindowTitle(name + QStringLiteral("選択"));
    // The mode button names the other kind, the one it switches to.
    mode_->setText(catalog::kindName(other(kind)));
    renewGivenAccessibleName(mode_, mode_->text());
    // Cells are laid out before page_ is reset and draw() runs, because the page size, and so the
    // number of visible cells, differs between the kinds.
    layOutCells();
    page_ = 0;
    draw();
}

// The first half of a page fills the left column top to bottom, the second
// half the right one.
void InscriptionListDialog::layOutCells()
{
    auto *grid = static_cast<QGridLayout *>(pageArea_->layout());
    const int size = list().pageSize();
    // Half the page per column: with 20 slots cell i goes to row i % 10 and column i / 10, e.g.
    // cell 13 sits in row 3 of the right column.
    const int rows = size / 2;
    // Every cell leaves the grid first, so a cell hidden for this kind keeps no place in it.
    for (SlotCell *cell : cells_)
        grid->removeWidget(cell);
    for (int i = 0; i < kMaxCells; ++i) {
        SlotCell *cell = cells_[i];
        cell->setVisible(i < size);
        // Inscriptions get the large, vertically centred look; sentences keep the normal size and
        // start at the top so their lines read downward.
        cell->setLarge(kind_ == InscriptionKind::Inscription);
        cell->setAlignment(Qt::AlignLeft
            | (kind_ == InscriptionKind::Inscription ? Qt::AlignVCenter : Qt::AlignTop));
        if (i < size)
            grid->addWidget(cell, i % rows, i / rows);
    }
    // Rows past this kind's count get no stretch, e.g. with 10 sentences a page, rows 5 to 9 stop
    // stretching and the five used rows share the height.
    for (int r = 0; r < kMaxCells / 2; ++r)
        grid->setRowStretch(r, r < rows ? 1 : 0);
}

void InscriptionListDialog::showPage(int page)
{
    // Pages outside 0..lastPage() are ignored, so a step past either end does nothing.
    if (page < 0 || page > list().lastPage())
        return;
    page_ = page;
    draw();
}

void InscriptionListDialog::select(int slot)
{
    selected_ = slot;
    // A slot on another page turns to that page, e.g. slot 45 with 20 a page turns to page 2;
    // draw() then marks the selection and updates the buttons, so the early return skips nothing.
    if (slot >= 0 && slot / list().pageSize() != page_) {
        page_ = slot / list().pageSize();
        draw();
        return;
    }
    // On the same page only the selection marks change, and the texts stay as drawn.
    for (int i = 0; i < list().pageSize(); ++i)
        cells_[i]->setSelected(page_ * list().pageSize() + i == selected_);
    updateButtons();
}

void InscriptionListDialog::draw()
{
    const int size = list().pageSize();
    for (int i = 0; i < size; ++i) {
        const int slot = page_ * size + i;
        cells_[i]->setSlotText(list().at(slot));
        cells_[i]->setSelected(slot == selected_);
    }
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < list().lastPage());
    pageLabel_->setText(QString::number(page_ + 1) + QStringLiteral("頁"));
    updateButtons();
}

void InscriptionListDialog::updateButtons()
{
    const int size = list().pageSize();
    // A selection left on another page after paging counts as none here, e.g. slot 25 with page 0
    // shown and 20 a page.
    const bool onPage = selected_ >= 0 && selected_ / size == page_;
    const bool blank = onPage && list().isBlank(selected_);
    // 新規 is offered when nothing on this page is selected or the selected slot is empty, 変更 only
    // for a filled slot, 削除 and 挿入 for any selected slot on the page.
    new_->setEnabled(!onPage || blank);
    change_->setEnabled(onPage && !blank);
    delete_->setEnabled(onPage);
    insert_->setEnabled(onPage);
}

void InscriptionListDialog::choose()
{
    // Only a filled slot can be chosen, even one on another page; anything else warns and leaves
    // the dialog open.
    if (selected_ >= 0 && !list().isBlank(selected_)) {
        text_ = list().at(selected_);
        result_ = Result::Chosen;
        accept();
        return;
    }
    const QString name = catalog::kindName(kind_);
    messages_.tell(name + QStringLiteral("を選択してください。"), name + QStringLiteral("選択"),
        core::MessageIcon::Warning);
}

void InscriptionListDialog::typeNew()
{
    QString text;
    // The selected slot only when it is empty: a selection on another page
    // may hold a text that registering must not overwrite.
    const int target = selected_ >= 0 && list().isBlank(selected_) ? selected_ : -1;
    const auto r
        = askInscription(this, lists_, dataFolder_, messages_, settings_, kind_, text, target);
    if (r == InscriptionEntryDialog::Result::Cancelled)
        return;
    // Used and Registered both set changed_, so done() saves the lists again as the dialog closes.
    changed_ = true;
    // Used text leaves this dialog as Result::Used without being put in any list.
    if (r == InscriptionEntryDialog::Result::Used) {
        text_ = text;
        result_ = Result::Used;
        accept();
        return;
    }
    // After registering, the last slot holding that text is selected, turning to its page; a
    // negative result leaves the selection as it was.
    const int found = list().findFromEnd(text);
    if (found >= 0)
        select(found);
    draw();
}

void InscriptionListDialog::change()
{
    if (selected_ < 0)
        return;
    QString text = list().at(selected_);
    // The selected slot is the target, so 登録 overwrites it; for a filled slot the entry dialog
    // offers only 登録 and 取消.
    if (askInscription(this, lists_, dataFolder_, messages_, settings_, kind_, text, selected_)
        == InscriptionEntryDialog::Result::Cancelled)
        return;
    changed_ = true;
    draw();
}

bool InscriptionListDialog::ask(const QString &text)
{
    return messages_.show(text, QStringLiteral("削除確認"), core::MessageIcon::Question,
               core::MessageButtons::YesNo)
        == core::MessageAnswer::Yes;
}

void InscriptionListDialog::remove()
{
    if (selected_ < 0)
        return;
    const QString name = catalog::kindName(kind_);
    // An empty slot is removed without asking, a filled one only after Yes.
    if (!list().isBlank(selected_)
        && !ask(name + QStringLiteral("「") + list().at(selected_)
            + QStringLiteral("」を削除します。")))
        return;
    list().removeAt(selected_);
    changed_ = true;
    draw();
}

void InscriptionListDialog::insert()
{
    if (selected_ < 0)
        return;
    // The question says that inserting deletes the text in the last slot of the capacity; when
    // that slot is empty the insert goes ahead without asking.
    const int last = list().capacity() - 1;
    if (!list().isBlank(last)
        && !ask(QStringLiteral("挿入すると") + catalog::kindName(kind_) + QStringLiteral("「")
            + list().at(last) + QStringLiteral("」が削除されます。")))
        return;
    list().insertAt(selected_);
    changed_ = true;
    draw();
}

// Arrow and page keys move the selection; every other key, Enter included, goes to QDialog.
void InscriptionListDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right
        && key != Qt::Key_PageUp && key != Qt::Key_PageDown) {
        QDialog::keyPressEvent(event);
        return;
    }
    const int size = list().pageSize();
    const int half = size / 2;
    const int last = list().capacity() - 1;
    // With nothing selected, the first such key selects the top of the left column on the current
    // page.
    if (selected_ < 0) {
        select(page_ * size);
        return;
    }
    // With 20 a page, half is 10: slot 47 is position 7 on page 2, in the left column.
    const int inPage = selected_ % size;
    const bool rightColumn = inPage >= half;
    int slot = selected_;
    switch (key) {
    case Qt::Key_Up:
        // Up and Down walk through the slots in order across columns and pages, held to 0 and the
        // last slot; Down from slot 9 of 20 goes to 10, the top of the right column.
        slot = std::max(0, selected_ - 1);
        break;
    case Qt::Key_Down:
        slot = std::min(last, selected_ + 1);
        break;
    case Qt::Key_Left:
        // Left moves from the right column to the same row on the left; from the left column it
        // goes to the same row of the previous page's right column, e.g. 23 becomes 23 - 20 + 10 =
        // 13. On page 0 it stays.
        if (rightColumn)
            slot = selected_ - half;
        else if (page_ > 0)
            slot = selected_ - size + half;
        break;
    case Qt::Key_Right:
        // Right mirrors Left: slot 3 becomes 13, and from the right column 13 becomes 13 + 20 - 10
        // = 23 on the next page, held to the last slot.
        if (!rightColumn)
            slot = std::min(last, selected_ + half);
        else if (page_ < list().lastPage())
            slot = std::min(last, selected_ + size - half);
        break;
    case Qt::Key_PageUp:
        // PageUp and PageDown keep the position within the page.
        if (page_ > 0)
            slot = selected_ - size;
        break;
    case Qt::Key_PageDown:
        if (page_ < list().lastPage())
            slot = std::min(last, selected_ + size);
        break;
    }
    // select() turns the page when the new slot lies on another one.
    select(slot);
}

void InscriptionListDialog::wheelEvent(QWheelEvent *event)
{
    // One wheel notch is 120 units; turning up (positive) goes back a page, and the result is
    // clamped so a fast spin stops at the first or last page instead of being ignored.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        showPage(std::clamp(page_ - steps, 0, list().lastPage()));
    // Accepted even for less than a notch, so the event does not go on to the parent.
    event->accept();
}

void InscriptionListDialog::done(int r)
{
    // Covers every way of closing after an edit (決定, 取消, a typed text, the close box); changed_ is
    // cleared first so a second done() does not save again, and a failed write is only reported.
    if (changed_) {
        changed_ = false;
        QString file;
        QString error;
        if (!lists_.save(dataFolder_, &file, &error))
            sheet::tellWriteFailed(messages_, file, error);
    }
    QDialog::done(r);
}

InscriptionListDialog::Result chooseInscription(QWidget *parent, catalog::InscriptionLists &lists,
    const QString &dataFolder, core::Messages &messages, core::SettingsStore *settings,
    QString &text)
{
    // The dialog lives on the stack; its result and text are read before it is destroyed, and
    // done() has saved any change by then.
    InscriptionListDialog dialog(lists, dataFolder, messages, settings, parent);
    execPlaced(dialog, settings, QStringLiteral("OLIST"));
    // The caller's text is replaced only for Chosen or Used.
    if (dialog.result() != InscriptionListDialog::Result::Cancelled)
        text = dialog.text();
    return dialog.result();
}

} // namespace yk::ui
