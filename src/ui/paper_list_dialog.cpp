/*
 * Runs the paper list dialog. Twenty ListCell rows show one page of the shop's paper catalogue.
 * Every command edits shop_.data.papers in place, sets changed_ and calls draw(), which repaints
 * the rows and enables each button from the page and the selection. Slots are addressed as page_ *
 * kRows + row, so row 3 on the third page is slot 43. choosePaper() wraps the dialog, keeps its
 * window placement, and writes the catalogue file when changed_ is set, before it looks at whether
 * the list was confirmed.
 */
#include "ui/paper_list_dialog.h"

#include "core/messages.h"
#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/list_cell.h"
#include "ui/paper_editor_dialog.h"
#include "ui/window_placement.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace yk::ui {

namespace {

const QString kPlacementKey = QStringLiteral("PLIST");
const QString kDeleteTitle = QStringLiteral("削除確認");
// Catalogue size: select() ignores slots outside 0..kSlots-1, moveSlot() refuses to leave that
// range, and draw() disables ↓ on the last slot.
constexpr int kSlots = catalog::PaperCatalogue::kSlots;

} // namespace

std::optional<catalog::PaperDef> choosePaper(QWidget *parent, const ShopContext &shop)
{
    PaperListDialog dialog(shop, parent);
    // Placement is restored before exec() so the list opens where it was last closed, and saved
    // after exec() returns, whichever button ended it.
    restoreWindowPlacement(shop.store, kPlacementKey, &dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    saveWindowPlacement(shop.store, kPlacementKey, &dialog);
    // Edits stay, whichever way the list closed.
    if (dialog.changed()) {
        // A failed save does not stop the choice: the operator is told the file name and the
        // error, and a confirmed paper is still returned.
        QString error;
        if (!shop.data.papers.save(
                shop.data.paths.file(catalog::PaperCatalogue::kFileName), &error))
            sheet::tellWriteFailed(shop.messages, catalog::PaperCatalogue::kFileName, error);
    }
    if (!confirmed)
        return std::nullopt;
    // Only confirm() accepts the dialog, and it fills chosen_ first, so an accepted dialog carries
    // the paper of a used slot.
    return dialog.chosen();
}

PaperListDialog::PaperListDialog(const ShopContext &shop, QWidget *parent)
    : QDialog(parent)
    , shop_(shop)
{
    setObjectName(QStringLiteral("frmPaper"));
    setWindowTitle(QStringLiteral("用紙選択"));
    setModal(true);

    // The rows sit on a framed panel painted white, with one-pixel margins and no spacing, so the
    // cells form one continuous table.
    auto *list = new QFrame(this);
    list->setObjectName(QStringLiteral("paperRows"));
    list->setFrameShape(QFrame::StyledPanel);
    list->setAutoFillBackground(true);
    QPalette white = list->palette();
    white.setColor(QPalette::Window, Qt::white);
    list->setPalette(white);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);
    // The minimum row width follows the dialog font: the width of 26 full-width characters.
    const int rowWidth = fontMetrics().horizontalAdvance(QString(26, QChar(0x3042)));
    for (int i = 0; i < kRows; ++i) {
        auto *row = new ListCell(list);
        row->setObjectName(QStringLiteral("lblPaper_%1").arg(i));
        row->setAccessibleName(QStringLiteral("用紙 %1").arg(i + 1));
        row->setMinimumWidth(rowWidth);
        row->setMinimumHeight(fontMetrics().height() + 6);
        // The slot is computed at click time from page_, so the same cell addresses slot i on page
        // 0 and slot 20 + i on page 1.
        connect(row, &ListCell::pressed, this, [this, i] { select(page_ * kRows + i); });
        connect(row, &ListCell::doubleClicked, this, [this, i] {
            select(page_ * kRows + i);
            // A double-click on an empty slot only selects it; confirm() would refuse it with a
            // warning anyway.
            if (!shop_.data.papers.isEmpty(page_ * kRows + i))
                confirm();
        });
        rows_[size_t(i)] = row;
        rows->addWidget(row);
    }

    previous_ = makeButton(
        this, QStringLiteral("cmdRev"), QStringLiteral("前ページ"), QStringLiteral("PageUp"));
    next_ = makeButton(
        this, QStringLiteral("cmdNext"), QStringLiteral("次ページ"), QStringLiteral("PageDown"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("15頁")) + 16);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    auto *paging = new QHBoxLayout;
    paging->addWidget(previous_);
    paging->addWidget(pageLabel_);
    paging->addWidget(next_);
    paging->addStretch(1);

    new_ = makeButton(this, QStringLiteral("cmdNew"), QStringLiteral("新規"),
        QStringLiteral("新たな用紙を登録します"));
    change_ = makeButton(this, QStringLiteral("cmdReg"), QStringLiteral("変更"),
        QStringLiteral("指定用紙を変更します"));
    insert_ = makeButton(this, QStringLiteral("cmdIns"), QStringLiteral("挿入"),
        QStringLiteral("後ろへ１つずらします"));
    copy_ = makeButton(this, QStringLiteral("cmdCopy"), QStringLiteral("複写"),
        QStringLiteral("指定の用紙のりコピーを作成します。"));
    delete_ = makeButton(
        this, QStringLiteral("cmdDel"), QStringLiteral("削除"), QStringLiteral("前へ１つ詰めます"));
    up_ = makeButton(this, QStringLiteral("cmdUp"), QStringLiteral("↑"));
    down_ = makeButton(this, QStringLiteral("cmdDown"), QStringLiteral("↓"));
    up_->setAccessibleName(QStringLiteral("上へ移動"));
    down_->setAccessibleName(QStringLiteral("下へ移動"));
    ok_ = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    // Enter triggers 決定, which draw() enables only on a used slot.
    ok_->setDefault(true);
    connect(new_, &QPushButton::clicked, this, &PaperListDialog::newPaper);
    connect(change_, &QPushButton::clicked, this, &PaperListDialog::changePaper);
    connect(insert_, &QPushButton::clicked, this, &PaperListDialog::insertSlot);
    connect(copy_, &QPushButton::clicked, this, &PaperListDialog::copySlot);
    connect(delete_, &QPushButton::clicked, this, &PaperListDialog::deleteSlot);
    connect(up_, &QPushButton::clicked, this, [this] { moveSlot(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveSlot(1); });
    connect(ok_, &QPushButton::clicked, this, &PaperListDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *commands = new QVBoxLayout;
    for (QPushButton *b : {new_, change_, insert_, copy_, delete_})
        commands->addWidget(b);
    commands->addSpacing(fontMetrics().height());
    auto *moveLabel = new QLabel(QStringLiteral("移動"), this);
    moveLabel->setAlignment(Qt::AlignCenter);
    commands->addWidget(moveLabel);
    auto *moves = new QHBoxLayout;
    moves->addWidget(up_);
    moves->addWidget(down_);
    commands->addLayout(moves);
    commands->addStretch(1);
    commands->addWidget(ok_);
    commands->addWidget(cancel);

    auto *grid = new QGridLayout(this);
    grid->addWidget(list, 0, 0);
    grid->addLayout(commands, 0, 1);
    grid->addLayout(paging, 1, 0);
    grid->setColumnStretch(0, 1);

    // The first draw has no selection, so every slot command is disabled and only 次ページ is enabled.
    draw();
    nameControlsForAccessibility(this);
}

void PaperListDialog::showPage(int page)
{
    // Out-of-range pages are clamped, e.g. 15 becomes 14 and -1 becomes 0; the selection is kept
    // even when it lies on another page.
    page_ = qBound(0, page, kPages - 1);
    draw();
}

void PaperListDialog::select(int slot)
{
    // An out-of-range slot leaves the selection and the display as they were.
    if (slot < 0 || slot >= kSlots)
        return;
    selection_ = slot;
    draw();
}

void PaperListDialog::draw()
{
    const catalog::PaperCatalogue &papers = shop_.data.papers;
    // Each row shows its slot's text; the highlight appears only when the selected slot lies on
    // the current page.
    for (int i = 0; i < kRows; ++i) {
        const int slot = page_ * kRows + i;
        rows_[size_t(i)]->setText(papers.displayText(slot));
        rows_[size_t(i)]->setLook(
            selection_ == slot ? ListCell::Look::Selected : ListCell::Look::Plain);
    }
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < kPages - 1);
    pageLabel_->setText(QStringLiteral("%1頁").arg(page_ + 1));

    // Button rules: 新規 needs a selected empty slot; 変更, 複写 and 決定 need a used one; 挿入 and 削除 take
    // any selected slot; ↑ and ↓ stop at the first and last slot.
    const bool any = selection_.has_value();
    const int s = selection_.value_or(-1);
    const bool used = any && !papers.isEmpty(s);
    new_->setEnabled(any && !used);
    change_->setEnabled(used);
    copy_->setEnabled(used);
    ok_->setEnabled(used);
    insert_->setEnabled(any);
    delete_->setEnabled(any);
    up_->setEnabled(any && s > 0);
    down_->setEnabled(any && s < kSlots - 1);
}

// Opens the editor on the slot's paper. Only a confirmed editor writes the result back, recounts
// the catalogue and marks the table changed; the return value says whether that happened.
bool PaperListDialog::edit(int slot, bool isNew)
{
    catalog::PaperCatalogue &papers = shop_.data.papers;
    const std::optional<catalog::PaperDef> edited = editPaper(this, papers.at(slot), isNew, shop_);
    if (!edited)
        return false;
    papers.at(slot) = *edited;
    papers.recount();
    changed_ = true;
    draw();
    return true;
}

void PaperListDialog::newPaper()
{
    // These checks repeat draw()'s enabling rules, so nothing is edited unless the rule holds at
    // the moment of the click.
    if (selection_ && shop_.data.papers.isEmpty(*selection_))
        edit(*selection_, true);
}

void PaperListDialog::changePaper()
{
    if (selection_ && !shop_.data.papers.isEmpty(*selection_))
        edit(*selection_, false);
}

void PaperListDialog::insertSlot()
{
    if (!selection_)
        return;
    catalog::PaperCatalogue &papers = shop_.data.papers;
    const int last = kSlots - 1;
    // The message warns that the last slot's paper will be lost, so a used last slot needs a Yes;
    // an empty last slot inserts without asking.
    if (!papers.isEmpty(last)
        && shop_.messages.show(QStringLiteral("用紙「%1」が消えてしまいます。実行しますか？")
                                   .arg(papers.displayText(last)),
               kDeleteTitle, core::MessageIcon::Warning, core::MessageButtons::YesNo)
            != core::MessageAnswer::Yes)
        return;
    // The selection keeps its slot number and the page stays as it is.
    papers.insertBefore(*selection_);
    changed_ = true;
    draw();
}

void PaperListDialog::deleteSlot()
{
    if (!selection_)
        return;
    catalog::PaperCatalogue &papers = shop_.data.papers;
    // An empty slot is removed without asking; a used one needs OK.
    if (!papers.isEmpty(*selection_)
        && shop_.messages.show(
               QStringLiteral("用紙「%1」を削除します").arg(papers.displayText(*selection_)),
               kDeleteTitle, core::MessageIcon::Warning, core::MessageButtons::OkCancel)
            != core::MessageAnswer::Ok)
        return;
    papers.remove(*selection_);
    changed_ = true;
    draw();
}

void PaperListDialog::copySlot()
{
    if (!selection_ || shop_.data.papers.isEmpty(*selection_))
        return;
    catalog::PaperCatalogue &papers = shop_.data.papers;
    // The copy goes to the first empty slot anywhere in the catalogue, not next to the original.
    // With no empty slot an error is shown and nothing changes.
    const std::optional<int> target = papers.firstEmpty();
    if (!target) {
        shop_.messages.tell(
            QStringLiteral("追加できません"), QStringLiteral("新規追加"), core::MessageIcon::Error);
        return;
    }
    papers.copyTo(*selection_, *target);
    changed_ = true;
    // Selection and page follow the copy: a copy landing in slot 47 turns to page 47 / 20 = 2,
    // which is labelled 3頁.
    selection_ = *target;
    page_ = *target / kRows;
    draw();
}

void PaperListDialog::moveSlot(int by)
{
    if (!selection_)
        return;
    // The paper swaps places with its neighbour; a move past either end does nothing.
    const int other = *selection_ + by;
    if (other < 0 || other >= kSlots)
        return;
    shop_.data.papers.swap(*selection_, other);
    changed_ = true;
    // The selection travels with the paper and the page follows it, e.g. moving slot 20 up selects
    // slot 19 and turns to page 0.
    selection_ = other;
    page_ = other / kRows;
    draw();
}

void PaperListDialog::confirm()
{
    // Reached from 決定, from Enter and from a double-click. A missing or empty selection gets a
    // warning and the list stays open.
    if (!selection_ || shop_.data.papers.isEmpty(*selection_)) {
        shop_.messages.tell(QStringLiteral("用紙を選択してください。"), QStringLiteral("用紙選択"),
            core::MessageIcon::Warning);
        return;
    }
    chosen_ = shop_.data.papers.at(*selection_);
    accept();
}

void PaperListDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        showPage(page_ - 1);
        break;
    case Qt::Key_PageDown:
        showPage(page_ + 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The selection walks the table; the page follows it.
        const int from = selection_.value_or(page_ * kRows - (event->key() == Qt::Key_Down));
        const int to = qBound(0, from + (event->key() == Qt::Key_Down ? 1 : -1), kSlots - 1);
        // page_ is set before select() so that its single draw() already shows the new page.
        page_ = to / kRows;
        select(to);
        break;
    }
    default:
        // Other keys go to QDialog, which handles Enter and Escape; returning here leaves the
        // event's acceptance to it.
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PaperListDialog::wheelEvent(QWheelEvent *event)
{
    // One notch turns one page.
    wheelRemainder_ += event->angleDelta().y();
    // Deltas are summed and the remainder kept between events, so a high-resolution wheel turns a
    // page only after a full 120-unit notch, e.g. two 60-unit steps turn one page. Scrolling down
    // (negative) moves forward.
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        showPage(page_ + 1);
    }
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        showPage(page_ - 1);
    }
    event->accept();
}

} // namespace yk::ui
