/*
 * Edits the first printer slot through a dialog that holds its own copy of all the slots. showSlot
 * loads slot 0 into the controls, and printerSlots reads the controls back into a fresh copy.
 * showPrinterSettings writes that copy into the settings only when the dialog is accepted. The two
 * placement scroll bars drive PlacementSketch through setPlacement. The density field can take a
 * value from the number pad when a settings store was given.
 */
#include "ui/printer_settings_dialog.h"

#include "core/numeric.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/number_field.h"
#include "ui/number_pad.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

// Item 0 of the printer list. Choosing it stores an empty device name and an empty display name.
const QString kDefaultPrinter = QStringLiteral("通常使うプリンタ");
// Item 0 of the light-ink list. Choosing it stores an empty light-ink device name.
const QString kSameAsNormal = QStringLiteral("通常印刷のプリンタと同じ");
constexpr int kMinDensity = 5;
constexpr int kMaxDensity = 100;

// Each bar has three positions, 0 to 2, with a page step of 1, so a click in the trough moves it
// one position. The tooltip text doubles as the accessible name.
QScrollBar *placementBar(
    Qt::Orientation o, QWidget *parent, const QString &name, const QString &tip)
{
    auto *bar = new QScrollBar(o, parent);
    bar->setObjectName(name);
    bar->setRange(0, 2);
    bar->setPageStep(1);
    bar->setToolTip(tip);
    bar->setAccessibleName(tip);
    return bar;
}

} // namespace

// The sketch of a small paper on a larger sheet (picFrame with picPaper in
// it): 0 puts the paper at the left (top) edge, 1 in the middle, 2 at the
// right (bottom) edge. Drawn on paper colours in any desktop palette.
class PlacementSketch : public QWidget {
public:
    explicit PlacementSketch(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("picFrame"));
        // The minimum size grows with the font: seven line heights wide and five high.
        setMinimumSize(fontMetrics().height() * 7, fontMetrics().height() * 5);
        setAccessibleName(QStringLiteral("用紙の印刷位置"));
    }
    // The dialog calls this whenever either bar moves. update only schedules a repaint with the
    // new position.
    void setPlacement(int across, int along)
    {
        across_ = across;
        along_ = along;
        update();
    }
    // The paper's rectangle inside the frame, in the widget's pixels.
    QRect paperRect() const
    {
        // A 2-pixel inset keeps the paper inside the frame's border. The paper takes two fifths of
        // the inner width and half of the inner height.
        const QRect inner = rect().adjusted(2, 2, -2, -2);
        const QSize paper(inner.width() * 2 / 5, inner.height() / 2);
        // Example: inner width 100 and paper width 40 leave 60 of room. Value 0 gives 0, 1 gives
        // 30, and 2 gives 60. Any value other than 0 or 1 is treated like 2.
        const auto offset = [](int value, int room) {
            return value == 0 ? 0 : value == 1 ? int(core::divTrunc(room, 2)) : room;
        };
        return QRect(inner.topLeft()
                + QPoint(offset(across_, inner.width() - paper.width()),
                    offset(along_, inner.height() - paper.height())),
            paper);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The sheet is filled and outlined first, and the paper is painted over it with its own
        // outline.
        p.fillRect(rect(), QColor(230, 230, 225));
        p.setPen(QColor(120, 120, 120));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QRect paper = paperRect();
        p.fillRect(paper, QColor(253, 252, 246));
        p.setPen(QColor(190, 40, 40));
        p.drawRect(paper.adjusted(0, 0, -1, -1));
    }

private:
    int across_ = 0;
    int along_ = 0;
};

PrinterSettingsDialog::PrinterSettingsDialog(const PrinterSlots &printerSlots,
    const QStringList &printers, core::SettingsStore *settings, QWidget *parent)
    : QDialog(parent)
    , slots_(printerSlots)
    , settings_(settings)
{
    setObjectName(QStringLiteral("frmSetPrt"));
    setWindowTitle(QStringLiteral("プリンタ選択"));

    auto *tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    tabs->addTab(QStringLiteral("プリンタ 1"));
    tabs->setDrawBase(true);

    printer_ = new QComboBox(this);
    printer_->setObjectName(QStringLiteral("comboPrtList"));
    printer_->addItem(kDefaultPrinter);
    printer_->addItems(printers);
    // activated fires only when the operator picks an item, not on setCurrentIndex. So loading a
    // slot in showSlot does not overwrite its stored display name.
    connect(printer_, &QComboBox::activated, this, &PrinterSettingsDialog::printerChosen);

    // The name the printer list shows; only the settings file sets it to
    // something else than the printer's own name.
    displayName_ = makeTextBox(
        this, QStringLiteral("txtPgmPrtName"), QStringLiteral("プリンタ選択で表示する名前"));
    // The name box and its label are hidden, but printerChosen still sets the box and printerSlots
    // still reads it.
    displayName_->hide();
    auto *displayLabel = new QLabel(QStringLiteral("プリンタ選択で表示する名前"), this);
    displayLabel->setObjectName(QStringLiteral("lblPrtName"));
    displayLabel->hide();

    forceStandard_
        = makeCheck(this, QStringLiteral("chkForceFix"), QStringLiteral("定型用紙の使用を強制する"),
            QStringLiteral("用紙の大きさのページでなく、いつもプリンタの定型用紙に印刷します"));
    swapMargins_ = makeCheck(this, QStringLiteral("chkXchgLRMgn"),
        QStringLiteral("左右マージンを入れ替える"),
        QStringLiteral("プリンタの右の余白を左の余白として使います"));

    auto *placement = new QGroupBox(QStringLiteral("用紙の印刷位置"), this);
    sketch_ = new PlacementSketch(placement);
    across_ = placementBar(Qt::Horizontal, placement, QStringLiteral("HScroll1"),
        QStringLiteral("用紙の印刷位置（横）"));
    along_ = placementBar(Qt::Vertical, placement, QStringLiteral("VScroll1"),
        QStringLiteral("用紙の印刷位置（縦）"));
    auto *sketchGrid = new QGridLayout(placement);
    sketchGrid->addWidget(sketch_, 0, 0);
    sketchGrid->addWidget(along_, 0, 1);
    sketchGrid->addWidget(across_, 1, 0);
    // Both bars share one slot, which always passes the current values of both to the sketch.
    const auto place = [this] { sketch_->setPlacement(across_->value(), along_->value()); };
    connect(across_, &QScrollBar::valueChanged, this, place);
    connect(along_, &QScrollBar::valueChanged, this, place);

    auto *lightInk = new QGroupBox(QStringLiteral("薄墨印刷"), this);
    lightInkPrinter_ = new QComboBox(lightInk);
    lightInkPrinter_->setObjectName(QStringLiteral("cboUsuPrt"));
    lightInkPrinter_->addItem(kSameAsNormal);
    lightInkPrinter_->addItems(printers);
    density_ = makeNumber(lightInk, QStringLiteral("lblUsu"), QStringLiteral("UpDownUsu"),
        kMinDensity, kMaxDensity, QStringLiteral("薄墨濃度"));
    // The number pad opens only when a settings store was given. Its answer is clamped to 5..100
    // before it reaches the field.
    connect(density_, &NumberField::labelClicked, this, [this] {
        if (settings_)
            density_->setValue(
                qBound(kMinDensity, askNumber(this, density_->value(), *settings_), kMaxDensity));
    });
    auto *lightGrid = new QGridLayout(lightInk);
    lightGrid->addWidget(
        makeCaption(lightInk, QStringLiteral("薄墨印刷で使用するプリンタ"), lightInkPrinter_), 0,
        0);
    lightGrid->addWidget(lightInkPrinter_, 0, 1, 1, 2);
    lightGrid->addWidget(
        makeCaption(lightInk, QStringLiteral("薄墨濃度"), density_->label()), 1, 0);
    auto *densityRow = new QHBoxLayout;
    densityRow->addWidget(density_);
    densityRow->addWidget(new QLabel(QStringLiteral("%"), lightInk));
    densityRow->addStretch(1);
    lightGrid->addLayout(densityRow, 1, 1);
    lightGrid->setColumnStretch(1, 1);

    auto *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"),
        QStringLiteral("各種設定を決定します"));
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"),
        QStringLiteral("設定を元に戻します"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *page = new QGridLayout;
    page->addWidget(
        makeCaption(this, QStringLiteral("ゆいかざで使用するプリンタ"), printer_), 0, 0);
    page->addWidget(printer_, 0, 1);
    page->addWidget(displayLabel, 1, 0);
    page->addWidget(displayName_, 1, 1);
    page->addWidget(forceStandard_, 2, 0, 1, 2);
    page->addWidget(swapMargins_, 3, 0, 1, 2);
    page->addWidget(placement, 4, 0, 1, 2);
    page->addWidget(lightInk, 5, 0, 1, 2);
    page->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(page);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only slot 0 is ever shown. The tab bar has a single tab, and nothing switches slots.
    showSlot(slots_[0]);
    nameControlsForAccessibility(this);
}

void PrinterSettingsDialog::showSlot(const core::PrinterSlot &slot)
{
    // A printer that is no longer installed shows as the default printer.
    const int printer
        = printer_->findText(slot.deviceName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A findText result below 1 selects item 0. That covers both a name that is not in the list
    // (-1) and a name equal to the default item's text (0). For example, a removed printer shows
    // as "通常使うプリンタ".
    printer_->setCurrentIndex(slot.deviceName.isEmpty() || printer < 1 ? 0 : printer);
    const int light = lightInkPrinter_->findText(
        slot.lightInkDeviceName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    lightInkPrinter_->setCurrentIndex(slot.lightInkDeviceName.isEmpty() || light < 1 ? 0 : light);
    displayName_->setText(slot.displayName);
    // Stored placements outside 0..2 are clamped, so a stored 5 shows as 2.
    across_->setValue(qBound(0, slot.horizontalPlacement, 2));
    along_->setValue(qBound(0, slot.verticalPlacement, 2));
    // setValue emits valueChanged only on a change, so the sketch is updated here directly in case
    // the bars already held these values.
    sketch_->setPlacement(across_->value(), along_->value());
    forceStandard_->setChecked(slot.forceStandardPaper);
    swapMargins_->setChecked(slot.swapSideMargins);
    density_->setValue(slot.lightInkDensity);
}

void PrinterSettingsDialog::printerChosen(int index)
{
    // Picking a printer replaces the display name with that printer's own name. Picking the
    // default item clears it.
    displayName_->setText(index <= 0 ? QString() : printer_->itemText(index));
}

PrinterSlots PrinterSettingsDialog::printerSlots() const
{
    // Starting from the dialog's copy lets slots 1 onward pass through, apart from the cleanup
    // below.
    PrinterSlots s = slots_;
    core::PrinterSlot &shown = s[0];
    // Index 0 is the default printer. -1 means nothing is selected and is treated the same way.
    if (printer_->currentIndex() <= 0) {
        shown.deviceName.clear();
        shown.displayName.clear();
    } else {
        shown.deviceName = printer_->currentText();
        shown.displayName = displayName_->text();
    }
    shown.horizontalPlacement = across_->value();
    shown.verticalPlacement = along_->value();
    shown.forceStandardPaper = forceStandard_->isChecked();
    shown.swapSideMargins = swapMargins_->isChecked();
    shown.lightInkDensity = density_->value();
    // Item 0, "通常印刷のプリンタと同じ", is stored as an empty name.
    shown.lightInkDeviceName
        = lightInkPrinter_->currentIndex() <= 0 ? QString() : lightInkPrinter_->currentText();
    // In the other slots, a display name with no device name is dropped.
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i].deviceName.isEmpty())
            s[i].displayName.clear();
    return s;
}

bool showPrinterSettings(QWidget *parent, core::AppSettings &settings, const QStringList &printers,
    core::SettingsStore &store)
{
    const QString key = QStringLiteral("PTSEL");
    PrinterSettingsDialog dialog(settings.printerSlots, printers, &store, parent);
    restoreWindowPlacement(store, key, &dialog);
    // The slots are stored only on acceptance. Cancel or a close from outside leaves the settings
    // as they were.
    const bool stored = dialog.exec() == QDialog::Accepted;
    if (stored)
        settings.printerSlots = dialog.printerSlots();
    // The placement is saved whether or not the slots were stored.
    saveWindowPlacement(store, key, &dialog);
    return stored;
}

} // namespace yk::ui
