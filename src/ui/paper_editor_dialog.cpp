/*
 * Edits one paper entry in a modal dialog: name and maker, height and width in millimetres, a
 * sideways centre offset, two flag checkboxes, a printer, and the mizuhiki and background pictures
 * tied to the paper. editPaper() runs the dialog between restoring and saving its window
 * placement, and returns paper() only when 決定 is pressed. The constructor builds the size, option
 * and picture sections, fills the printer list, then loads the given paper unless it is new.
 * fields() gathers the controls into a PaperDef; calibrate() prints a test sheet from those fields
 * and turns a measured shift into a new offset.
 */
#include "ui/paper_editor_dialog.h"

#include "core/messages.h"
#include "pictures/picture_kind.h"
#include "pictures/picture_thumbnail.h"
#include "platform/text_file.h"
#include "sheet/calibration_print.h"
#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/centre_reading_dialog.h"
#include "ui/form_parts.h"
#include "ui/number_field.h"
#include "ui/number_pad.h"
#include "ui/picture_list_dialog.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace yk::ui {

namespace {

// Key under which restoreWindowPlacement and saveWindowPlacement keep this dialog's position in
// the settings store.
const QString kPlacementKey = QStringLiteral("PEDIT");
// First printer entry, meaning no printer; fields() stores it as an empty name.
const QString kNoPrinter = QStringLiteral("(指定なし)");
// Sizes in millimetres as the keypad gives them (four digits at most).
constexpr int kSizeMax = 9999;

// An association is shown by its picture's name without the extension.
QString associationText(const QString &file)
{
    return file.isEmpty() ? QStringLiteral("(なし)") : pictures::pictureCaption(file);
}

} // namespace

std::optional<catalog::PaperDef> editPaper(
    QWidget *parent, const catalog::PaperDef &paper, bool isNew, const ShopContext &shop)
{
    PaperEditorDialog dialog(paper, isNew, shop, parent);
    // Placement is restored before exec() and saved after it whichever button closed the dialog,
    // so a cancelled edit still keeps the window where it was left.
    restoreWindowPlacement(shop.store, kPlacementKey, &dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    saveWindowPlacement(shop.store, kPlacementKey, &dialog);
    if (!confirmed)
        return std::nullopt;
    return dialog.paper();
}

PaperEditorDialog::PaperEditorDialog(
    const catalog::PaperDef &paper, bool isNew, const ShopContext &shop, QWidget *parent)
    : QDialog(parent)
    , shop_(shop)
    , original_(paper)
{
    setObjectName(QStringLiteral("frmPedit"));
    setWindowTitle(QStringLiteral("用紙編集"));
    setModal(true);

    name_ = makeTextBox(this, QStringLiteral("txtName"), QStringLiteral("用紙名"));
    maker_ = makeTextBox(this, QStringLiteral("txtMaker"), QStringLiteral("メーカー名"));
    // Wide enough for twenty hiragana characters in the dialog font.
    name_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(20, QChar(0x3042))));
    auto *names = new QFormLayout;
    names->addRow(makeCaption(this, QStringLiteral("用紙名"), name_), name_);
    names->addRow(makeCaption(this, QStringLiteral("メーカー名"), maker_), maker_);

    auto *ok = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("決定"));
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(names);
    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(buildSize());
    left->addWidget(buildOptions());
    middle->addLayout(left);
    middle->addWidget(buildPictures(), 1);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized by the operator.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Printers are listed first because loading a paper looks its printer up in this list.
    fillPrinters();
    // A new paper starts from nothing; a paper changed shows its fields.
    if (!isNew) {
        name_->setText(paper.name);
        maker_->setText(paper.maker);
        height_->setValue(paper.height);
        width_->setValue(paper.width);
        offset_->setValue(paper.centreOffset);
        rightGuide_->setChecked(paper.flags & catalog::PaperDef::kFlagRightGuide);
        shopName_->setChecked(paper.flags & catalog::PaperDef::kFlagShopName);
        mizuhikiFile_ = paper.mizuhikiFile;
        backgroundFile_ = paper.backgroundFile;
        const int entry = printer_->findText(paper.printerName, Qt::MatchExactly);
        // An empty printer name, or one not among the slots, shows entry 0, so fields() then
        // returns an empty printer name.
        printer_->setCurrentIndex(paper.printerName.isEmpty() || entry < 0 ? 0 : entry);
    }
    // Set directly because valueChanged fires only on a change: a new paper, or an offset of 0,
    // leaves the slider at its starting 0 and the label would stay blank.
    offsetValue_->setNum(offset_->value());
    // Fills the picture names and thumbnails for both associations, which are empty for a new
    // paper.
    showAssociations();
    nameControlsForAccessibility(this);
    name_->setFocus();
}

QWidget *PaperEditorDialog::buildSize()
{
    auto *box = new QGroupBox(QStringLiteral("サイズ"), this);
    auto *grid = new QGridLayout(box);
    height_ = makeNumber(box, QStringLiteral("lblTate"), QStringLiteral("UpDownTate"), 0, kSizeMax,
        QStringLiteral("縦"));
    width_ = makeNumber(box, QStringLiteral("lblYoko"), QStringLiteral("UpDownYoko"), 0, kSizeMax,
        QStringLiteral("横"));
    int row = 0;
    for (NumberField *field : {height_, width_}) {
        // Clicking a size field's label opens the keypad for that field.
        connect(field, &NumberField::labelClicked, this, [this, field] { askSize(field); });
        grid->addWidget(makeCaption(box, field->toolTip(), field->label()), row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("mm"), box), row, 2);
        ++row;
    }
    // Spare width goes to the empty column 3, keeping the fields and the mm unit against the left.
    grid->setColumnStretch(3, 1);

    auto *offsetBox = new QWidget(box);
    auto *offsetRow = new QHBoxLayout(offsetBox);
    offsetRow->setContentsMargins(0, 0, 0, 0);
    offset_ = new QSlider(Qt::Horizontal, offsetBox);
    offset_->setObjectName(QStringLiteral("SliderCOffset"));
    // Whole millimetres from 20 left to 20 right, with page steps and ticks every 5 mm.
    offset_->setRange(-20, 20);
    offset_->setSingleStep(1);
    offset_->setPageStep(5);
    offset_->setTickPosition(QSlider::TicksBelow);
    offset_->setTickInterval(5);
    offset_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(10, QChar(0x3042))));
    offset_->setAccessibleName(QStringLiteral("中心のずれ"));
    offsetValue_ = new QLabel(offsetBox);
    offsetValue_->setObjectName(QStringLiteral("lblCOffset"));
    // "-20" is the longest text the slider can produce, so this minimum width keeps the row from
    // shifting as the number changes.
    offsetValue_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-20")) + 8);
    offsetValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(offset_, &QSlider::valueChanged, offsetValue_, qOverload<int>(&QLabel::setNum));
    offsetRow->addWidget(new QLabel(QStringLiteral("左"), offsetBox));
    offsetRow->addWidget(offset_, 1);
    offsetRow->addWidget(new QLabel(QStringLiteral("右"), offsetBox));
    offsetRow->addWidget(offsetValue_);
    offsetRow->addWidget(new QLabel(QStringLiteral("mm"), offsetBox));
    grid->addWidget(makeCaption(box, QStringLiteral("中心のずれ"), offset_), row, 0);
    grid->addWidget(offsetBox, row, 1, 1, 3);

    // Measuring the offset needs a printer: the editor opened without the
    // sheet's printer offers the slider alone.
    auto *calibrate = makeButton(box, QStringLiteral("cmdCalib"), QStringLiteral("位置合わせ"),
        QStringLiteral("目盛の入った用紙を印刷して、中心のずれを測ります"));
    // Not auto-default, so Enter keeps pressing 決定 even when this button has focus.
    calibrate->setAutoDefault(false);
    calibrate->setEnabled(shop_.document != nullptr);
    connect(calibrate, &QPushButton::clicked, this, &PaperEditorDialog::calibrate);
    grid->addWidget(calibrate, row + 1, 1, 1, 3, Qt::AlignLeft);
    return box;
}

QWidget *PaperEditorDialog::buildOptions()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    rightGuide_
        = makeCheck(box, QStringLiteral("CheckOffset"), QStringLiteral("右のガイド移動が必要"));
    auto *why = new QLabel(QStringLiteral("・プリンタ      ＝ エプソン MJ-6000C\n"
                                          "・用紙サイズ ＝ 大反物判、大杉判\n"
                                          "の場合チェックしてください"),
        box);
    why->setIndent(fontMetrics().height() + 4);
    shopName_ = makeCheck(box, QStringLiteral("chkMname"), QStringLiteral("店名を印刷"));
    auto *where = new QLabel(QStringLiteral("用紙の左下に店名を印刷できます"), box);
    where->setIndent(fontMetrics().height() + 4);
    printer_ = new QComboBox(box);
    printer_->setObjectName(QStringLiteral("cboPrinter"));
    printer_->setAccessibleName(QStringLiteral("印刷に使用するプリンタ"));
    layout->addWidget(rightGuide_);
    layout->addWidget(why);
    layout->addWidget(shopName_);
    layout->addWidget(where);
    layout->addSpacing(6);
    layout->addWidget(makeCaption(box, QStringLiteral("印刷に使用するプリンタ"), printer_));
    layout->addWidget(printer_);
    layout->addStretch(1);
    return box;
}

QWidget *PaperEditorDialog::buildPictures()
{
    auto *box = new QGroupBox(QStringLiteral("画像"), this);
    auto *grid = new QGridLayout(box);
    // Thumbnail boxes are 9 by 4 line heights: with a 16 px line, 144 by 64 pixels.
    const QSize thumb(fontMetrics().height() * 9, fontMetrics().height() * 4);
    // Each association takes three grid rows: its caption across both columns, then the thumbnail
    // spanning two rows beside the name and the 選択 button.
    auto makeRow = [&](int row, const QString &caption, const QString &labelName,
                       const QString &buttonName, QLabel *&name, QLabel *&picture, bool mizuhiki) {
        name = new QLabel(box);
        name->setObjectName(labelName);
        name->setMinimumWidth(thumb.width());
        picture = new QLabel(box);
        picture->setFixedSize(thumb);
        picture->setFrameShape(QFrame::StyledPanel);
        picture->setAlignment(Qt::AlignCenter);
        QPushButton *choose = makeButton(
            box, buttonName, QStringLiteral("選択"), caption + QStringLiteral("の画像を選びます"));
        choose->setAccessibleName(caption);
        connect(
            choose, &QPushButton::clicked, this, [this, mizuhiki] { chooseAssociation(mizuhiki); });
        grid->addWidget(new QLabel(caption, box), row, 0, 1, 2);
        grid->addWidget(picture, row + 1, 0, 2, 1);
        grid->addWidget(name, row + 1, 1);
        grid->addWidget(choose, row + 2, 1, Qt::AlignLeft);
    };
    makeRow(0, QStringLiteral("水引との関連付け"), QStringLiteral("lblMizuFile"),
        QStringLiteral("cmdMizeSel"), mizuhikiName_, mizuhikiPicture_, true);
    makeRow(3, QStringLiteral("背景との関連付け"), QStringLiteral("lblBkgFile"),
        QStringLiteral("cmdBkgSel"), backgroundName_, backgroundPicture_, false);
    // Rows 0 to 5 hold the two associations; row 6 takes any spare height.
    grid->setRowStretch(6, 1);
    return box;
}

void PaperEditorDialog::fillPrinters()
{
    // Entry 0 is always the no-printer entry; fields() treats any later index as a printer name.
    printer_->addItem(kNoPrinter);
    for (const core::PrinterSlot &slot : shop_.data.settings.printerSlots) {
        // The display name is preferred, else the device name; slots with neither are left out, so
        // combo positions need not match slot positions.
        const QString text = slot.displayName.isEmpty() ? slot.deviceName : slot.displayName;
        if (!text.isEmpty())
            printer_->addItem(text);
    }
    printer_->setCurrentIndex(0);
}

void PaperEditorDialog::showAssociations()
{
    // The rows refer to the member file names, so each call shows the files chosen so far.
    const struct {
        const QString &file;
        QLabel *name;
        QLabel *picture;
        pictures::PictureKind kind;
    } rows[] = {{mizuhikiFile_, mizuhikiName_, mizuhikiPicture_, pictures::PictureKind::Mizuhiki},
        {backgroundFile_, backgroundName_, backgroundPicture_, pictures::PictureKind::Background}};
    for (const auto &r : rows) {
        r.name->setText(associationText(r.file));
        QImage image;
        if (!r.file.isEmpty()) {
            const QString path
                = QDir(pictures::pictureFolder(shop_.data.paths, r.kind)).filePath(r.file);
            // Thumbnails are made in device pixels: at ratio 2 a 144 by 64 box asks for 288 by
            // 128, which is then marked with the ratio so it paints at 144 by 64.
            const qreal ratio = devicePixelRatioF();
            image = pictures::pictureThumbnail(
                path, r.picture->size() * ratio, pictures::thumbnailFit(r.kind));
            image.setDevicePixelRatio(ratio);
        }
        // With no file the image is null, which clears any earlier thumbnail.
        r.picture->setPixmap(QPixmap::fromImage(image));
    }
}

void PaperEditorDialog::chooseAssociation(bool mizuhiki)
{
    // A reference to the member picked by the flag, so the assignment below stores the choice.
    QString &file = mizuhiki ? mizuhikiFile_ : backgroundFile_;
    const std::optional<QString> chosen = choosePictureFile(this,
        mizuhiki ? pictures::PictureKind::Mizuhiki : pictures::PictureKind::Background, file,
        shop_);
    // A cancelled picker leaves the association and its display unchanged.
    if (!chosen)
        return;
    file = *chosen;
    showAssociations();
}

void PaperEditorDialog::askSize(NumberField *field)
{
    // The keypad starts from the field's present value, and what it returns is written back.
    const int v = askNumber(this, field->value(), shop_.store);
    field->setValue(v);
}

void PaperEditorDialog::calibrate()
{
    if (!shop_.document)
        return;
    // The test sheet is printed from the values now in the dialog, not from the paper it opened
    // with, so the measurement corrects the offset on screen.
    const catalog::PaperDef printed = fields();
    // A print that does not come out as Printed ends here, before any reading is asked for.
    if (sheet::printCalibrationSheet(*shop_.document, printed).outcome
        != sheet::PrintOutcome::Printed)
        return;
    const std::optional<CentreReading> reading = askCentreReading(this, shop_.store);
    if (!reading)
        return;
    const int corrected = sheet::correctedCentreOffset(printed.centreOffset, reading->acrossMm);
    // The slider's valueChanged connection updates the number label as well.
    offset_->setValue(corrected);
    const QString title = QStringLiteral("位置合わせ");
    // The warning compares the uncorrected sum, allowing half a millimetre past the limit before
    // telling the operator; the message shows the value actually set.
    if (std::abs(printed.centreOffset + reading->acrossMm) > sheet::kCentreOffsetLimit + 0.5)
        shop_.messages.tell(QStringLiteral("中心のずれは左右 %1 mm までです。%2 mm にしました。"
                                           "用紙の差し込み位置を確かめてください。")
                                .arg(sheet::kCentreOffsetLimit)
                                .arg(corrected),
            title, core::MessageIcon::Warning);
    // The catalogue keeps no vertical offset: a sheet lower or higher than
    // the paper is the feed's, which the printer's set-up corrects.
    if (std::abs(reading->alongMm) >= 1.0)
        shop_.messages.tell(QStringLiteral("上下に %1 mm ずれています。上下のずれは用紙ごとには"
                                           "直せません。用紙の差し込み方とプリンタの設定を"
                                           "確かめてください。")
                                .arg(QString::number(reading->alongMm, 'f', 1)),
            title, core::MessageIcon::Information);
}

catalog::PaperDef PaperEditorDialog::paper() const
{
    // An empty name leaves the slot empty, with nothing else kept in it.
    catalog::PaperDef p = fields();
    if (p.isEmpty())
        return catalog::PaperDef {};
    return p;
}

catalog::PaperDef PaperEditorDialog::fields() const
{
    catalog::PaperDef p;
    p.name = platform::TextFileWriter::quotableText(name_->text());
    // A double quote would end the field in PAPER.SDT; the full-width one
    // is what the file keeps, so it is what the operator sees too.
    p.maker = platform::TextFileWriter::quotableText(maker_->text());
    // Every paper written from this dialog has guide type 1.
    p.guideType = 1;
    // Sizes reach at most 9999 and the offset spans -20 to 20, so each fits in int16_t.
    p.height = int16_t(height_->value());
    p.width = int16_t(width_->value());
    p.centreOffset = int16_t(offset_->value());
    // Bits other than the two checkbox flags are carried over from the paper the dialog opened
    // with; only those two follow the checkboxes.
    int flags = original_.flags
        & ~(catalog::PaperDef::kFlagRightGuide | catalog::PaperDef::kFlagShopName);
    if (rightGuide_->isChecked())
        flags |= catalog::PaperDef::kFlagRightGuide;
    if (shopName_->isChecked())
        flags |= catalog::PaperDef::kFlagShopName;
    p.flags = int16_t(flags);
    p.backgroundFile = backgroundFile_;
    p.mizuhikiFile = mizuhikiFile_;
    p.printerName = printer_->currentIndex() > 0 ? printer_->currentText() : QString();
    return p;
}

} // namespace yk::ui
