/*
 * Runs the pattern list. kRows rows of number, thumbnail and name labels show one page of the
 * pattern book book_, and clicks on a row's labels reach select() through eventFilter(). Register,
 * delete and insert change the book, redraw the page and select the row again, because drawPage()
 * drops the selection. Loading closes the book before reading a slot into a fresh design, and
 * done() closes it when the dialog ends. The optional file panel reads and writes single .ptn
 * files and remembers their folder in the settings store; a loaded pattern is handed back through
 * loaded().
 */
#include "ui/pattern_dialog.h"

#include "core/settings_keys.h"
#include "design/pattern_file.h"
#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/phrase_entry_dialog.h"
#include "ui/window_placement.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace yk::ui {

namespace {

const QString kPlacementKey = QStringLiteral("PTLIST");
const QString kFilter = QStringLiteral("パターンファイル (*.ptn)");
const QColor kSelectedBack(0, 0, 128);

// Cells paint their own background so that showRowColours() can colour a row through its palette.
QLabel *makeCell(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

PatternDialog::PatternDialog(
    sheet::SheetDocument &doc, const QImage &thumbnail, core::SettingsStore *store, QWidget *parent)
    : QDialog(parent)
    , doc_(doc)
    , thumbnail_(thumbnail)
    , store_(store)
    , book_(doc.data(), doc.messages())
{
    setObjectName(QStringLiteral("frmPattern"));
    setWindowTitle(QStringLiteral("パターン一覧"));

    // Each row is two text lines high and its thumbnail is 100:60 of that, e.g. a 32-pixel row
    // gets a 53 × 32 thumbnail.
    const int rowHeight = fontMetrics().height() * 2;
    const QSize thumbSize(rowHeight * 100 / 60, rowHeight);
    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(2);
    auto *heading = new QLabel(QStringLiteral("パターン名"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    rows->addWidget(heading, 0, 2);
    for (int row = 0; row < kRows; ++row) {
        numbers_[row] = makeCell(this, QStringLiteral("lblNo_%1").arg(row));
        numbers_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        numbers_[row]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("30.")));
        thumbs_[row] = makeCell(this, QStringLiteral("imgPattern_%1").arg(row));
        thumbs_[row]->setFixedSize(thumbSize);
        // Thumbnail cells turn autofill off again, so only the picture shows and no palette colour
        // is painted behind it.
        thumbs_[row]->setAutoFillBackground(false);
        names_[row] = makeCell(this, QStringLiteral("lblPattern_%1").arg(row));
        names_[row]->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
        names_[row]->setFixedHeight(rowHeight);
        names_[row]->setMargin(4);
        // The dialog filters mouse presses and double-clicks on all three cells of each row.
        for (QLabel *cell : {numbers_[row], thumbs_[row], names_[row]})
            cell->installEventFilter(this);
        rows->addWidget(numbers_[row], row + 1, 0);
        rows->addWidget(thumbs_[row], row + 1, 1);
        rows->addWidget(names_[row], row + 1, 2);
    }

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("LEADPrev"));
    preview_->setFixedSize(200, 120);
    preview_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    preview_->setAlignment(Qt::AlignCenter);
    page_ = new QLabel(QStringLiteral("頁番号"), this);
    page_->setObjectName(QStringLiteral("lblPage"));
    page_->setAlignment(Qt::AlignCenter);
    prev_ = makeButton(this, QStringLiteral("cmdPrev"), QStringLiteral("前ページ"));
    next_ = makeButton(this, QStringLiteral("cmdNext"), QStringLiteral("次ページ"));
    ok_ = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("閉じる"));
    reg_ = makeButton(this, QStringLiteral("cmdReg"), QStringLiteral("新規"),
        QStringLiteral("現在のデータをパターンとして登録します"));
    delete_ = makeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("削除"),
        QStringLiteral("指定データを削除します"));
    insert_ = makeButton(
        this, QStringLiteral("cmdIns"), QStringLiteral("挿入"), QStringLiteral("空欄を挿入します"));
    // These buttons are not auto-default, so Enter acts only through 決定, the default button.
    for (QPushButton *b : {prev_, next_, cancel, reg_, delete_, insert_})
        b->setAutoDefault(false);
    ok_->setDefault(true);

    extended_ = new QGroupBox(QStringLiteral("拡張パターンファイル管理"), this);
    extended_->setObjectName(QStringLiteral("FrameExt"));
    auto *load = makeButton(extended_, QStringLiteral("cmdLoad"), QStringLiteral("パターン呼出"));
    auto *save = makeButton(extended_, QStringLiteral("cmdSave"), QStringLiteral("パターン登録"));
    load->setAutoDefault(false);
    save->setAutoDefault(false);
    auto *extendedLayout = new QHBoxLayout(extended_);
    extendedLayout->addWidget(load);
    extendedLayout->addWidget(save);
    // The file panel appears only when the shop settings give a non-zero pattern mode.
    extended_->setVisible(doc.data().settings.patternMode != 0);

    auto *paging = new QHBoxLayout;
    paging->addWidget(prev_);
    paging->addWidget(page_, 1);
    paging->addWidget(next_);
    auto *side = new QVBoxLayout;
    side->addWidget(preview_);
    side->addLayout(paging);
    side->addSpacing(fontMetrics().height());
    for (QPushButton *b : {reg_, delete_, insert_})
        side->addWidget(b);
    side->addStretch(1);
    side->addWidget(ok_);
    side->addWidget(cancel);
    auto *top = new QHBoxLayout;
    top->addLayout(rows, 1);
    top->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(extended_);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(prev_, &QPushButton::clicked, this, [this] { turnPage(-kRows); });
    connect(next_, &QPushButton::clicked, this, [this] { turnPage(kRows); });
    connect(ok_, &QPushButton::clicked, this, &PatternDialog::loadPattern);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reg_, &QPushButton::clicked, this, &PatternDialog::registerPattern);
    connect(delete_, &QPushButton::clicked, this, &PatternDialog::deleteRow);
    connect(insert_, &QPushButton::clicked, this, &PatternDialog::insertRow);
    connect(load, &QPushButton::clicked, this, &PatternDialog::importPattern);
    connect(save, &QPushButton::clicked, this, &PatternDialog::exportPattern);

    drawPage();
    nameControlsForAccessibility(this);
    // Without a settings store, no placement is restored here and none is saved in done().
    if (store_)
        restoreWindowPlacement(*store_, kPlacementKey, this);
}

void PatternDialog::done(int result)
{
    // Every way out compacts a changed store once; a pattern read after it
    // is read from the compacted file.
    if (!closed_) {
        closed_ = true;
        book_.close(doc_.design().photoFile);
        if (store_)
            saveWindowPlacement(*store_, kPlacementKey, this);
    }
    QDialog::done(result);
}

// ---- Page and rows

void PatternDialog::drawPage()
{
    // The name cells have a fixed height, so this is the row height set in the constructor.
    const int rowHeight = names_[0]->height();
    for (int row = 0; row < kRows; ++row) {
        const design::PatternSlot &slot = book_.slot(slotOf(row));
        numbers_[row]->setText(QStringLiteral("%1.").arg(slotOf(row) + 1));
        // A disabled number marks an empty slot, and eventFilter() swallows clicks on it.
        numbers_[row]->setEnabled(slot.used());
        names_[row]->setText(slot.used() ? slot.name : QString());
        names_[row]->setToolTip(names_[row]->text());
        // Empty slots show no picture; a used slot whose thumbnail is null shows none either.
        const QImage image = slot.used() ? book_.thumbnail(slotOf(row)) : QImage();
        thumbs_[row]->setPixmap(image.isNull()
                ? QPixmap()
                : QPixmap::fromImage(image.scaledToHeight(rowHeight, Qt::SmoothTransformation)));
        showRowColours(row, false);
    }
    // Paging runs from top_ = 0 up to kVisibleSlots - kRows, the last full page.
    prev_->setEnabled(top_ > 0);
    next_->setEnabled(top_ < sheet::PatternBook::kVisibleSlots - kRows);
    page_->setText(QStringLiteral("%1頁").arg(top_ / kRows + 1));
    // Redrawing drops the selection: every slot command is disabled and the preview cleared until
    // a row is chosen again.
    selected_ = -1;
    for (QPushButton *b : {ok_, delete_, reg_, insert_})
        b->setEnabled(false);
    preview_->clear();
}

void PatternDialog::turnPage(int by)
{
    // The first visible slot is clamped to the last full page. When the clamped value equals top_
    // nothing is redrawn, so the selection survives a page turn past either end.
    const int top = std::clamp(top_ + by, 0, sheet::PatternBook::kVisibleSlots - kRows);
    if (top == top_)
        return;
    top_ = top;
    drawPage();
}

void PatternDialog::showRowColours(int row, bool selected)
{
    QPalette p = names_[row]->palette();
    const bool used = book_.slot(slotOf(row)).used();
    // A selected row is navy with white text, a used row white, and an empty row takes the button
    // colour.
    p.setColor(QPalette::Window,
        selected   ? kSelectedBack
            : used ? QColor(Qt::white)
                   : palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, selected ? QColor(Qt::white) : QColor(Qt::black));
    names_[row]->setPalette(p);
}

void PatternDialog::select(int row)
{
    // The old row is repainted first; selected_ is -1 after drawPage(), when no row is selected.
    if (selected_ >= 0)
        showRowColours(selected_, false);
    showRowColours(row, true);
    const int slot = slotOf(row);
    const bool used = book_.slot(slot).used();
    ok_->setEnabled(used);
    // On a used slot the register button reads 上書, otherwise 新規, and its accessible name follows
    // the new text.
    reg_->setText(used ? QStringLiteral("上書") : QStringLiteral("新規"));
    renewGivenAccessibleName(reg_, reg_->text());
    const QImage image = used ? book_.thumbnail(slot) : QImage();
    if (image.isNull())
        preview_->clear();
    else
        preview_->setPixmap(QPixmap::fromImage(
            image.scaled(preview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Register, delete and insert work on any selected row; 決定 works only on a used one.
    for (QPushButton *b : {reg_, delete_, insert_})
        b->setEnabled(true);
    selected_ = row;
}

bool PatternDialog::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool twice = event->type() == QEvent::MouseButtonDblClick;
    // Only presses and double-clicks are handled here; every other event goes on to QDialog.
    if (!press && !twice)
        return QDialog::eventFilter(watched, event);
    for (int row = 0; row < kRows; ++row) {
        if (watched != names_[row] && watched != thumbs_[row] && watched != numbers_[row])
            continue;
        // A number of an empty row does not take a click.
        if (watched == numbers_[row] && !numbers_[row]->isEnabled())
            return true;
        // A press selects the row. A double-click, which comes after a press that has already
        // selected the row, loads a used slot or registers into an empty one.
        if (press)
            select(row);
        else if (book_.slot(slotOf(row)).used())
            loadPattern();
        else
            registerPattern();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PatternDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageDown)
        turnPage(kRows);
    else if (event->key() == Qt::Key_PageUp)
        turnPage(-kRows);
    else
        QDialog::keyPressEvent(event);
}

void PatternDialog::wheelEvent(QWheelEvent *event)
{
    // Each wheel event turns one whole page whatever its size; scrolling down moves forward.
    if (event->angleDelta().y() != 0)
        turnPage(event->angleDelta().y() < 0 ? kRows : -kRows);
}

// ---- Commands on the table

void PatternDialog::registerPattern()
{
    if (selected_ < 0)
        return;
    const int row = selected_;
    const int slot = slotOf(row);
    // Two confirmations are needed: an OK/Cancel notice, then the name prompt, prefilled with the
    // slot's old name when overwriting. Cancelling either one leaves the book untouched.
    if (doc_.messages().show(QStringLiteral("現在入力されているデータを登録します。"),
            QStringLiteral("登録確認"), core::MessageIcon::Information,
            core::MessageButtons::OkCancel)
        != core::MessageAnswer::Ok)
        return;
    const std::optional<QString> name
        = askPhrase(this, book_.slot(slot).used() ? book_.slot(slot).name : QString(), store_,
            QStringLiteral("パターン名入力"));
    if (!name)
        return;
    // The design is stored with the thumbnail captured when the dialog opened.
    book_.registerDesign(slot, *name, doc_.design(), thumbnail_);
    drawPage();
    // drawPage() cleared the selection, so the row is selected again to keep the commands usable.
    select(row);
}

void PatternDialog::deleteRow()
{
    if (selected_ < 0)
        return;
    const int row = selected_;
    const design::PatternSlot &slot = book_.slot(slotOf(row));
    // A used slot needs a Yes; an empty one is removed without asking.
    if (slot.used()
        && doc_.messages().show(QStringLiteral("パターン「%1」を削除します。").arg(slot.name),
               QStringLiteral("削除確認"), core::MessageIcon::Question, core::MessageButtons::YesNo)
            != core::MessageAnswer::Yes)
        return;
    book_.remove(slotOf(row));
    drawPage();
    select(row);
}

void PatternDialog::insertRow()
{
    if (selected_ < 0)
        return;
    const int row = selected_;
    // The message warns that the last slot's pattern will be lost, so a used slot at
    // design::kPatternSlots - 1 needs a Yes first.
    if (book_.slot(design::kPatternSlots - 1).used()
        && doc_.messages().show(
               QStringLiteral("最後のデータが消えてしまいます。処理を続けますか？"),
               QStringLiteral("確認"), core::MessageIcon::Question, core::MessageButtons::YesNo)
            != core::MessageAnswer::Yes)
        return;
    book_.insertEmpty(slotOf(row));
    drawPage();
    select(row);
}

void PatternDialog::loadPattern()
{
    if (selected_ < 0 || !book_.slot(slotOf(selected_)).used())
        return;
    // The store is compacted before the record is read; the slot keeps its
    // place in the table.
    const int slot = slotOf(selected_);
    book_.close(doc_.design().photoFile);
    // Reading starts from a design freshly built from the shop settings rather than from the
    // current sheet.
    design::SheetDesign design = sheet::freshDesign(doc_.data().settings);
    if (!book_.read(slot, design))
        return; // told; the dialog stays open with nothing read
    // loaded_ is set only after a successful read, just before the dialog accepts.
    loaded_ = design;
    accept();
}

// ---- Pattern files

QString PatternDialog::chooseFile(bool save)
{
    QString folder
        = store_ ? store_->value(core::keys::kDef, core::keys::kPatternFolder) : QString();
    // The remembered folder is used only while it is still a directory; otherwise the shop's
    // pattern folder is used.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = doc_.data().paths.patterns();
    QFileDialog chooser(this,
        save ? QStringLiteral("パターン登録") : QStringLiteral("パターン呼出"), folder, kFilter);
    chooser.setObjectName(QStringLiteral("CommonDialog1"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setDefaultSuffix(QStringLiteral("ptn"));
    chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a new name and adds .ptn when none is typed; opening requires an existing
    // file.
    chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Cancelling returns an empty string, which both callers take as nothing to do.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return chooser.selectedFiles().constFirst();
}

void PatternDialog::rememberFolder(const QString &path)
{
    if (store_)
        store_->setValue(
            core::keys::kDef, core::keys::kPatternFolder, QFileInfo(path).absolutePath());
}

void PatternDialog::exportPattern()
{
    const QString path = chooseFile(true);
    if (path.isEmpty())
        return;
    // Only a successful write remembers the folder and shows the confirmation.
    if (design::writePatternFile(path, doc_.design(), doc_.messages())) {
        rememberFolder(path);
        doc_.messages().show(QStringLiteral("パターンを登録しました。"), core::applicationTitle(),
            core::MessageIcon::None, core::MessageButtons::Ok);
    }
    // The dialog closes after an export whether or not the write succeeded; loaded_ stays empty,
    // so nothing is applied to the sheet.
    reject();
}

void PatternDialog::importPattern()
{
    const QString path = chooseFile(false);
    if (path.isEmpty())
        return;
    const sheet::ShopData &data = doc_.data();
    const QStringList recentInscriptions = data.recentInscriptions.entries();
    const design::DefaultFaces faces = sheet::defaultFaces(data.settings);
    // Reading needs the recent paper and inscription lists, the default faces, the npict folder
    // and the message sink.
    const design::DesignReadContext context {data.recentPapers.entries(), recentInscriptions, faces,
        data.paths.npict(), doc_.messages()};
    design::SheetDesign design = sheet::freshDesign(data.settings);
    const design::PatternFileResult r = design::readPatternFile(path, design, context);
    if (r.status == design::PatternFileRead::NotAPatternFile)
        return; // told; the operator may choose another file
    // Success remembers the folder and returns the design through loaded(); any other failure
    // closes the dialog with nothing loaded.
    if (r.ok()) {
        rememberFolder(path);
        loaded_ = design;
        accept();
        return;
    }
    reject(); // told
}

} // namespace yk::ui
