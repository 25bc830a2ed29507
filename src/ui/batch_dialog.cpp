/*
 * Builds the batch print window. openList reads a CSV, fillMapping offers a field for each column
 * the reader left unmapped, and fillRows resets the table and the per-row vectors. recompose then
 * starts a worker thread that composes every row from copies and posts each result back with a
 * queued call to showComposed. A generation counter makes showComposed drop results from an
 * earlier composition, and stopComposing joins the worker before the list or rows change and on
 * destruction. print runs on the window's thread and pumps events from its progress callback, so
 * reject can ask it to stop.
 */
#include "ui/batch_dialog.h"

#include "sheet/batch_composer.h"
#include "sheet/sheet_document.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

// Settings section holding the window's placement and the last folder a list was opened from.
const QString kPlacementKey = QStringLiteral("BATCH");
const QString kFolderKey = QStringLiteral("BatchFolder");
// Thumbnail height in pixels: icons are twice as wide and each table row is 8 pixels taller.
constexpr int kPictureHeight = 96;

// ColCount is the column count given to the table, and the order must match the header labels set
// in the constructor.
enum Column { ColTick, ColSheet, ColName, ColCompany, ColOmote, ColCopies, ColState, ColCount };

// Joins the non-empty name cells from Name1 to Name6 by their integer values, with newlines: Name1
// "A", Name2 empty and Name3 "B" give "A\nB".
QString rowName(const sheet::BatchList &list, int row)
{
    QStringList names;
    for (int f = int(sheet::BatchField::Name1); f <= int(sheet::BatchField::Name6); ++f)
        if (const auto v = list.cell(row, sheet::BatchField(f)); v && !v->isEmpty())
            names << *v;
    return names.join(QStringLiteral("\n"));
}

// Read-only cells: enabled and selectable, but neither editable nor checkable.
QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

BatchDialog::BatchDialog(sheet::SheetDocument &doc, core::SettingsStore *store, QWidget *parent)
    : QDialog(parent)
    , doc_(doc)
    , store_(store)
{
    setObjectName(QStringLiteral("frmBatch"));
    setWindowTitle(QStringLiteral("一括印刷"));

    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("txtBatchFile"));
    file_->setReadOnly(true);
    file_->setPlaceholderText(QStringLiteral("名前の一覧 (CSV) を選んでください"));
    file_->setToolTip(QStringLiteral("印刷する名前の一覧ファイル"));
    browse_ = makeButton(this, QStringLiteral("cmdBatchFile"), QStringLiteral("一覧を開く..."),
        QStringLiteral("名前の一覧ファイル (CSV、カンマかタブ区切り) を選びます"));

    mapping_ = new QGroupBox(QStringLiteral("わからない列の割り当て"), this);
    mapping_->setObjectName(QStringLiteral("fraBatchColumns"));
    mappingForm_ = new QFormLayout(mapping_);
    // Stays hidden until fillMapping finds a column with no field.
    mapping_->hide();

    rows_ = new QTableWidget(0, ColCount, this);
    rows_->setObjectName(QStringLiteral("lstBatchRows"));
    rows_->setToolTip(QStringLiteral("一覧の行と、その行を入れたのし紙"));
    rows_->setHorizontalHeaderLabels({QStringLiteral("印刷"), QStringLiteral("のし紙"),
        QStringLiteral("名前"), QStringLiteral("会社名"), QStringLiteral("表書"),
        QStringLiteral("枚数"), QStringLiteral("状態")});
    // Only the tick column reacts to the user, through its checkable flag; nothing can be selected
    // or edited.
    rows_->setSelectionMode(QAbstractItemView::NoSelection);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setIconSize(QSize(kPictureHeight * 2, kPictureHeight));
    rows_->verticalHeader()->setDefaultSectionSize(kPictureHeight + 8);
    QHeaderView *header = rows_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ColState, QHeaderView::Stretch);
    // Minimum height fits three thumbnail rows plus 30 pixels for the header.
    rows_->setMinimumSize(760, 3 * (kPictureHeight + 8) + 30);

    all_ = makeButton(this, QStringLiteral("cmdBatchAll"), QStringLiteral("すべて選ぶ"),
        QStringLiteral("印刷できる行にすべて印を付けます"));
    none_ = makeButton(this, QStringLiteral("cmdBatchNone"), QStringLiteral("すべて外す"),
        QStringLiteral("すべての行の印を外します"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblBatchSummary"));

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgBatch"));
    progress_->setToolTip(QStringLiteral("印刷の進み具合"));
    progress_->setFormat(QStringLiteral("%v / %m 行"));
    progress_->setValue(0);
    progress_->setEnabled(false);
    print_ = makeButton(this, QStringLiteral("cmdBatchPrint"), QStringLiteral("印刷"),
        QStringLiteral("印を付けた行を一枚ずつ印刷します"));
    print_->setDefault(true);
    print_->setEnabled(false);
    close_ = makeButton(this, QStringLiteral("cmdBatchClose"), QStringLiteral("閉じる"),
        QStringLiteral("一括印刷を閉じます"));

    auto *layout = new QVBoxLayout(this);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(makeCaption(this, QStringLiteral("一覧ファイル"), file_));
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);
    layout->addLayout(fileRow);
    layout->addWidget(mapping_);
    layout->addWidget(rows_, 1);
    auto *tickRow = new QHBoxLayout;
    tickRow->addWidget(all_);
    tickRow->addWidget(none_);
    tickRow->addSpacing(12);
    tickRow->addWidget(summary_, 1);
    layout->addLayout(tickRow);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(progress_, 1);
    bottom->addWidget(print_);
    bottom->addWidget(close_);
    layout->addLayout(bottom);

    connect(browse_, &QPushButton::clicked, this, &BatchDialog::chooseFile);
    connect(all_, &QPushButton::clicked, this, [this] { setAllTicks(true); });
    connect(none_, &QPushButton::clicked, this, [this] { setAllTicks(false); });
    connect(print_, &QPushButton::clicked, this, &BatchDialog::print);
    connect(close_, &QPushButton::clicked, this, &BatchDialog::reject);
    // Only tick changes update the summary; the code's own changes to cells run under
    // QSignalBlocker and send no signal.
    connect(rows_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == ColTick)
            updateSummary();
    });

    // Four rows of sheets where the screen has the room.
    QSize size(820, 700);
    // 820x700 shrunk to the available screen less 40x60: an available area of 1366x728 gives
    // 820x668.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);

    // The checks are taken once per dialog and passed to every composition and to the print.
    checks_ = sheet::BatchChecks::forThisComputer();
    updateSummary();
    nameControlsForAccessibility(this);
}

BatchDialog::~BatchDialog()
{
    stopComposing();
}

// While printing, close and Esc only set the flag, which the progress callback reads between two
// sheets; the window stays open.
void BatchDialog::reject()
{
    if (printing_) {
        cancelPrint_ = true; // the job stops after the sheet it is drawing
        return;
    }
    // The worker is joined before the dialog closes, since it posts calls to this dialog.
    stopComposing();
    QDialog::reject();
}

void BatchDialog::chooseFile()
{
    // The last folder comes from the store; with no store or no value the home folder is used.
    QString folder = store_ ? store_->value(kPlacementKey, kFolderKey, QString()) : QString();
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("名前の一覧を開く"),
        folder, QStringLiteral("名前の一覧 (*.csv *.txt *.tsv);;すべてのファイル (*)"));
    if (path.isEmpty())
        return;
    // The folder is remembered only once a file has been chosen.
    if (store_)
        store_->setValue(kPlacementKey, kFolderKey, QFileInfo(path).absolutePath());
    openList(path);
}

bool BatchDialog::openList(const QString &path)
{
    const sheet::BatchListRead read = sheet::readBatchList(path);
    // A failed read shows the reader's error and keeps the list already shown.
    if (!read.list) {
        doc_.messages().tell(read.error, windowTitle(), core::MessageIcon::Error);
        return false;
    }
    // Ends the running composition before list_ and the per-row vectors are replaced.
    stopComposing();
    list_ = read.list;
    file_->setText(QDir::toNativeSeparators(path));
    fillMapping();
    fillRows();
    recompose();
    return true;
}

void BatchDialog::fillMapping()
{
    // Removes the previous choices; removeRow deletes their widgets.
    while (mappingForm_->rowCount() > 0)
        mappingForm_->removeRow(0);
    const sheet::BatchList &list = *list_;
    int shown = 0;
    // A set entry in columns is a field the reader recognised; only columns left empty get a
    // choice.
    for (size_t c = 0; c < list.columns.size(); ++c) {
        if (list.columns[c])
            continue;
        auto *choice = new QComboBox(mapping_);
        choice->setObjectName(QStringLiteral("cboBatchColumn_%1").arg(c));
        const QString header = list.header.value(int(c));
        choice->setToolTip(QStringLiteral("列「%1」を入れる項目").arg(header));
        // "使わない" carries no item data, so choosing it maps the column to nullopt.
        choice->addItem(QStringLiteral("使わない"));
        for (int f = 0; f < sheet::kBatchFieldCount; ++f)
            choice->addItem(sheet::batchFieldName(sheet::BatchField(f)), f);
        // A change remaps column c, then refills every row, which resets all ticks, and composes
        // again.
        connect(choice, &QComboBox::currentIndexChanged, this, [this, c, choice](int index) {
            const QVariant f = choice->itemData(index);
            list_->mapColumn(
                int(c), f.isValid() ? std::optional(sheet::BatchField(f.toInt())) : std::nullopt);
            stopComposing();
            fillRows();
            recompose();
        });
        mappingForm_->addRow(QStringLiteral("「%1」").arg(header), choice);
        ++shown;
    }
    mapping_->setVisible(shown > 0);
    nameControlsForAccessibility(mapping_);
}

void BatchDialog::fillRows()
{
    const sheet::BatchList &list = *list_;
    const int n = int(list.rows.size());
    // Blocks itemChanged so that setting each tick does not call updateSummary once per row.
    QSignalBlocker quiet(rows_);
    rows_->setRowCount(n);
    // Every row starts printable with one copy and not yet composed, until the worker reports.
    refusals_.assign(size_t(n), QString());
    copies_.assign(size_t(n), 1);
    composed_.assign(size_t(n), false);
    // max(1, n) keeps the range non-empty for an empty list.
    progress_->setRange(0, std::max(1, n));
    progress_->setValue(0);
    for (int r = 0; r < n; ++r) {
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Checked);
        tick->setToolTip(QStringLiteral("%1 行目を印刷する").arg(r + 1));
        rows_->setItem(r, ColTick, tick);
        rows_->setItem(r, ColSheet, textItem(QString()));
        rows_->setItem(r, ColName, textItem(rowName(list, r)));
        rows_->setItem(
            r, ColCompany, textItem(list.cell(r, sheet::BatchField::Company).value_or(QString())));
        // An empty or whitespace-only Omote cell shows the document's own inscription text.
        rows_->setItem(r, ColOmote,
            textItem(list.cell(r, sheet::BatchField::Omote).value_or(QString()).trimmed().isEmpty()
                    ? doc_.design().omoteText
                    : *list.cell(r, sheet::BatchField::Omote)));
        rows_->setItem(r, ColCopies, textItem(QString()));
        rows_->setItem(r, ColState, textItem(QStringLiteral("作成中...")));
    }
    updateSummary();
}

void BatchDialog::recompose()
{
    if (!list_)
        return;
    stopComposing();
    // Reset after stopComposing set the flag to true, otherwise the new worker would stop at once.
    stopWorker_ = false;
    // Results tagged with an older generation are ignored by showComposed.
    const int generation = ++generation_;
    // Copies for the worker, taken here on the window's thread.
    auto seed = std::make_shared<sheet::BatchSeed>(doc_, checks_);
    auto list = std::make_shared<sheet::BatchList>(*list_);
    worker_ = std::thread([this, seed, list, generation] {
        sheet::BatchComposer composer(*seed);
        // The flag is checked between rows, so a stop waits for at most one row's composition.
        for (int r = 0; r < list->rows.size() && !stopWorker_; ++r) {
            const sheet::BatchComposer::Composed c = composer.compose(*list, r);
            const QImage picture
                = c.picture.scaledToHeight(kPictureHeight, Qt::SmoothTransformation);
            // Queued to the dialog's thread; the composed result and the picture are captured by
            // value.
            QMetaObject::invokeMethod(
                this,
                [this, generation, r, c, picture] {
                    showComposed(generation, r, c.sheet.refusal, c.sheet.copies, picture);
                },
                Qt::QueuedConnection);
        }
    });
}

void BatchDialog::stopComposing()
{
    stopWorker_ = true;
    if (worker_.joinable())
        worker_.join();
}

void BatchDialog::showComposed(
    int generation, int row, const QString &refusal, int copies, const QImage &picture)
{
    // Drops results from an earlier generation and rows beyond the table.
    if (generation != generation_ || row >= rows_->rowCount())
        return;
    QSignalBlocker quiet(rows_);
    refusals_[size_t(row)] = refusal;
    copies_[size_t(row)] = copies;
    composed_[size_t(row)] = true;
    // A null picture, as sent for refusals after printing, keeps the existing icon.
    if (!picture.isNull())
        rows_->item(row, ColSheet)->setIcon(QIcon(QPixmap::fromImage(picture)));
    // The copy count is shown only for printable rows.
    rows_->item(row, ColCopies)->setText(refusal.isEmpty() ? QString::number(copies) : QString());
    QTableWidgetItem *state = rows_->item(row, ColState);
    QTableWidgetItem *tick = rows_->item(row, ColTick);
    // A refused row is unticked and loses all flags, so it cannot be ticked again.
    if (refusal.isEmpty()) {
        state->setText(QStringLiteral("印刷できます"));
        state->setForeground(palette().text());
    } else {
        state->setText(QStringLiteral("印刷できません: %1").arg(refusal));
        state->setForeground(QColor(0xC0, 0x20, 0x20));
        tick->setCheckState(Qt::Unchecked);
        tick->setFlags(Qt::NoItemFlags);
    }
    state->setToolTip(state->text());
    rows_->resizeColumnToContents(ColSheet);
    updateSummary();
}

// An empty list counts as fully composed.
bool BatchDialog::allComposed() const
{
    return std::all_of(composed_.begin(), composed_.end(), [](bool c) { return c; });
}

void BatchDialog::setAllTicks(bool on)
{
    QSignalBlocker quiet(rows_);
    // Only printable rows change; refused rows stay unticked.
    for (int r = 0; r < rows_->rowCount(); ++r)
        if (refusals_[size_t(r)].isEmpty())
            rows_->item(r, ColTick)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    updateSummary();
}

QList<int> BatchDialog::tickedRows() const
{
    QList<int> rows;
    for (int r = 0; r < rows_->rowCount(); ++r)
        if (rows_->item(r, ColTick)->checkState() == Qt::Checked)
            rows.append(r);
    return rows;
}

void BatchDialog::updateSummary()
{
    if (!list_) {
        summary_->setText(QStringLiteral("一覧ファイルを開くと、一行ずつのし紙が表示されます。"));
        print_->setEnabled(false);
        return;
    }
    const QList<int> ticked = tickedRows();
    // Sheets are the sum of the ticked rows' copies: two ticked rows with 1 and 3 copies give 4 枚.
    int sheets = 0;
    for (int r : ticked)
        sheets += copies_[size_t(r)];
    const auto refused = std::count_if(
        refusals_.begin(), refusals_.end(), [](const QString &s) { return !s.isEmpty(); });
    QString text = QStringLiteral("%1 行中 %2 行を印刷 (%3 枚)")
                       .arg(rows_->rowCount())
                       .arg(ticked.size())
                       .arg(sheets);
    if (refused > 0)
        text += QStringLiteral("、印刷できない行 %1").arg(refused);
    summary_->setText(text);
    // Printing needs at least one ticked row and no print already running.
    print_->setEnabled(!ticked.isEmpty() && !printing_);
}

void BatchDialog::print()
{
    const QList<int> rows = tickedRows();
    // Guards against a second run while processEvents delivers events during a print.
    if (rows.isEmpty() || printing_)
        return;
    printing_ = true;
    cancelPrint_ = false;
    // Everything but close_ is disabled; close_ becomes "中止".
    for (QWidget *w :
        std::initializer_list<QWidget *> {print_, browse_, mapping_, rows_, all_, none_})
        w->setEnabled(false);
    close_->setText(QStringLiteral("中止"));
    close_->setToolTip(QStringLiteral("今の一枚が終わったところで印刷を止めます"));
    progress_->setEnabled(true);
    progress_->setRange(0, int(rows.size()));
    progress_->setValue(0);

    sheet::BatchPrintOptions options;
    options.rows = rows;
    options.checks = checks_;
    // Returning false stops the job; processEvents lets a click on "中止" reach reject.
    options.progress = [this](int done, int) {
        progress_->setValue(done);
        // The operator's "中止" is read between two sheets.
        QApplication::processEvents();
        return !cancelPrint_;
    };
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Blocks until the whole job ends or is stopped.
    printed_ = sheet::printBatch(doc_, *list_, options);
    QApplication::restoreOverrideCursor();

    printing_ = false;
    close_->setText(QStringLiteral("閉じる"));
    close_->setToolTip(QStringLiteral("一括印刷を閉じます"));
    for (QWidget *w : std::initializer_list<QWidget *> {browse_, mapping_, rows_, all_, none_})
        w->setEnabled(true);
    // Rows refused during the print are marked like composition refusals, with the current
    // generation so they are not dropped.
    for (const sheet::BatchRefusal &r : printed_->refused)
        showComposed(generation_, r.row, r.reason, 1, QImage());
    updateSummary();
    QString done;
    if (printed_->outcome == sheet::PrintOutcome::Printed) {
        done = QStringLiteral("%1 行 %2 枚を印刷しました。")
                   .arg(printed_->sheets)
                   .arg(printed_->pages);
        // A stopped job still reports what it printed, prefixed with "途中で止めました。".
        if (printed_->cancelled)
            done = QStringLiteral("途中で止めました。") + done;
        if (!printed_->outputFile.isEmpty())
            done += QStringLiteral(" PDFファイル: %1")
                        .arg(QDir::toNativeSeparators(printed_->outputFile));
    } else {
        done = QStringLiteral("印刷できませんでした。");
    }
    summary_->setText(done);
}

// The placement is restored before exec and saved after it, only when there is a store.
void showBatchDialog(QWidget *parent, sheet::SheetDocument &doc, core::SettingsStore *store)
{
    BatchDialog dialog(doc, store, parent);
    if (store)
        restoreWindowPlacement(*store, kPlacementKey, &dialog);
    dialog.exec();
    if (store)
        saveWindowPlacement(*store, kPlacementKey, &dialog);
}

} // namespace yk::ui
