/*
 * Builds the print history browser over a HistoryModel made from the history sheets and the
 * thumbnail file of the document's data folder. The search box, the period check and the two date
 * boxes all feed applyFilter, which refilters the model's rows, selects the first row and
 * refreshes the button states. take reads the chosen sheet's design into loaded_ and accepts. done
 * saves the window placement on every way out, under the same key the constructor restores from.
 */
#include "ui/history_dialog.h"

#include "design/print_history.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/history_model.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

// Shared by the restore in the constructor and the save in done, so both use the same entry.
const QString kPlacementKey = QStringLiteral("HISTORY");

// The tip doubles as the accessible name, and the calendar popup lets a day be picked with the
// mouse.
QDateEdit *dateBox(QWidget *parent, const QString &name, const QString &tip)
{
    auto *box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setAccessibleName(tip);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    return box;
}

} // namespace

HistoryDialog::HistoryDialog(sheet::SheetDocument &doc, core::SettingsStore *store, QWidget *parent)
    : QDialog(parent)
    , doc_(doc)
    , store_(store)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("印刷履歴"));
    const QString folder = doc.data().paths.dataFolder();
    model_ = new HistoryModel(sheet::readHistorySheets(folder),
        QDir(folder).filePath(design::PrintHistory::thumbnailFileName()), this);

    // The search: words anywhere in the sheet, and the print dates.
    search_ = makeTextBox(this, QStringLiteral("txtSearch"),
        QStringLiteral("名前・会社名・表書などの文字で探します（空白で区切ると全てを含むもの）"));
    search_->setPlaceholderText(QStringLiteral("名前・会社名・表書で検索"));
    search_->setClearButtonEnabled(true);
    search_->setMinimumWidth(260);
    period_ = makeCheck(this, QStringLiteral("chkPeriod"), QStringLiteral("印刷日"),
        QStringLiteral("印刷日の範囲で絞り込みます"));
    from_ = dateBox(this, QStringLiteral("dtpFrom"), QStringLiteral("この日から"));
    to_ = dateBox(this, QStringLiteral("dtpTo"), QStringLiteral("この日まで"));
    const QDate today = QDate::currentDate();
    // The range starts at the oldest print date, or at today when no sheet has a date.
    from_->setDate(model_->firstDate().isValid() ? model_->firstDate() : today);
    // The end is today at the earliest, so sheets printed today fall inside the default range; a
    // later last date is used when there is one.
    to_->setDate(std::max(today, model_->lastDate().isValid() ? model_->lastDate() : today));
    // The dates stay disabled until the period check is on, and applyFilter ignores them while it
    // is off.
    from_->setEnabled(false);
    to_->setEnabled(false);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lblCount"));
    // Reserving room for four-digit counts keeps the row from shifting as the count changes.
    count_->setMinimumWidth(
        count_->fontMetrics().horizontalAdvance(QStringLiteral("0000 / 0000 件")));
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(makeCaption(this, QStringLiteral("検索"), search_));
    searchRow->addWidget(search_, 1);
    searchRow->addSpacing(12);
    searchRow->addWidget(period_);
    searchRow->addWidget(from_);
    searchRow->addWidget(new QLabel(QStringLiteral("〜"), this));
    searchRow->addWidget(to_);
    searchRow->addSpacing(12);
    searchRow->addWidget(count_);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("grdHistory"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(true);
    table_->setIconSize(HistoryModel::kThumbnailSize);
    table_->setShowGrid(false);
    table_->verticalHeader()->hide();
    // Every row as high as a thumbnail: the view never measures 1200 rows.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(HistoryModel::kThumbnailSize.height() + 10);
    QHeaderView *header = table_->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The thumbnail column is the picture width plus padding, the date column fits one formatted
    // date, and the inscription column fits twice a four-character sample.
    header->resizeSection(HistoryModel::Thumbnail, HistoryModel::kThumbnailSize.width() + 14);
    header->resizeSection(
        HistoryModel::Printed, fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 24);
    header->resizeSection(
        HistoryModel::Inscription, fontMetrics().horizontalAdvance(QStringLiteral("満中陰志")) * 2);
    header->resizeSection(HistoryModel::Names, 300);
    header->setStretchLastSection(true);
    table_->setMinimumSize(760, 420);

    load_ = makeButton(this, QStringLiteral("cmdLoad"), QStringLiteral("読込"),
        QStringLiteral("選んだのし紙を画面に読み込みます"));
    print_ = makeButton(this, QStringLiteral("cmdReprint"), QStringLiteral("再印刷"),
        QStringLiteral("選んだのし紙を読み込んで、もう一度印刷します"));
    auto *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("閉じる"),
        QStringLiteral("履歴を閉じます"));
    // Enter activates the default button, so it loads the selected sheet.
    load_->setDefault(true);
    auto *buttons = new QHBoxLayout;
    auto *hint = new QLabel(QStringLiteral("ダブルクリックでも読み込めます"), this);
    hint->setForegroundRole(QPalette::PlaceholderText);
    buttons->addWidget(hint);
    buttons->addStretch(1);
    buttons->addWidget(load_);
    buttons->addWidget(print_);
    buttons->addSpacing(12);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    resize(900, 600);

    // Every keystroke refilters the whole list.
    connect(search_, &QLineEdit::textChanged, this, &HistoryDialog::applyFilter);
    connect(period_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(on);
        to_->setEnabled(on);
        applyFilter();
    });
    connect(from_, &QDateEdit::dateChanged, this, &HistoryDialog::applyFilter);
    connect(to_, &QDateEdit::dateChanged, this, &HistoryDialog::applyFilter);
    // Double-click, 読込 and 再印刷 all go through take; only the reprint flag differs.
    connect(table_, &QTableView::doubleClicked, this, [this] { take(false); });
    connect(load_, &QPushButton::clicked, this, [this] { take(false); });
    connect(print_, &QPushButton::clicked, this, [this] { take(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Run once before the dialog shows, so the count, the first selection and the selection hook
    // are already in place.
    applyFilter();
    search_->setFocus();
    if (store_)
        restoreWindowPlacement(*store_, kPlacementKey, this);
    nameControlsForAccessibility(this);
}

HistoryDialog::~HistoryDialog() = default;

void HistoryDialog::applyFilter()
{
    sheet::HistoryFilter filter;
    filter.text = search_->text();
    if (period_->isChecked()) {
        filter.from = from_->date();
        filter.to = to_->date();
    }
    model_->setFilter(filter);
    // Example: 1200 sheets with 35 matching show "35 / 1200 件". An empty history shows the
    // no-history text whatever the filter.
    count_->setText(model_->totalCount() == 0
            ? QStringLiteral("印刷履歴はありません")
            : QStringLiteral("%1 / %2 件").arg(model_->rowCount()).arg(model_->totalCount()));
    if (model_->rowCount() > 0)
        table_->selectRow(0);
    // The selection model is new after a reset; follow it again.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &HistoryDialog::updateButtons, Qt::UniqueConnection);
    // Qt::UniqueConnection stops repeated calls from stacking duplicate connections, and this
    // explicit call also covers the selectRow made before the hook existed.
    updateButtons();
}

void HistoryDialog::updateButtons()
{
    // A missing selection model counts as no selection.
    const bool chosen = table_->selectionModel() && table_->selectionModel()->hasSelection();
    load_->setEnabled(chosen);
    print_->setEnabled(chosen);
}

void HistoryDialog::take(bool reprint)
{
    // Nothing happens when no row is selected.
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // The design starts from the current settings and readHistoryDesign fills it from the sheet's
    // record. On failure loaded_ keeps its earlier value and the dialog stays open.
    design::SheetDesign design = sheet::freshDesign(doc_.data().settings);
    if (!sheet::readHistoryDesign(
            doc_.data(), doc_.messages(), model_->sheet(rows[0].row()), design))
        return; // told; the list stays open
    // Both members are set before accept, so the caller can read them once exec returns.
    loaded_ = design;
    reprint_ = reprint;
    accept();
}

// accept, reject, Esc and the close box all end here, so the placement is saved however the dialog
// closes.
void HistoryDialog::done(int result)
{
    if (store_)
        saveWindowPlacement(*store_, kPlacementKey, this);
    QDialog::done(result);
}

} // namespace yk::ui
