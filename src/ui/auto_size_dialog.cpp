/*
 * Edits one automatic-size rule with a spin box for the base size and two sliders for the paper
 * and character-count shares. showRule halves each proportion onto its slider and rule() doubles
 * it back, so a proportion read from the dialog is always even, 0..100. restoreDefaults only
 * refills the widgets. showAutoSizeDetail runs the dialog modally, copies rule() out only on
 * acceptance, and saves the window placement whatever the answer.
 */
#include "ui/auto_size_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

// Base size range in points, given to the spin box and applied again when the value is read back.
constexpr int kMinBase = 5;
constexpr int kMaxBase = 200;

// A slider of a share: 0..50, the percentage being twice the value.
QSlider *shareSlider(QWidget *parent, const QString &name, const QString &caption, QLabel *&percent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    // One step is 2 %, so 0..50 covers 0..100 %; a stored 87 shows as 43 and comes back as 86.
    slider->setRange(0, 50);
    slider->setPageStep(5);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(5);
    slider->setAccessibleName(caption);
    slider->setMinimumWidth(slider->fontMetrics().horizontalAdvance(u'0') * 24);
    percent = new QLabel(parent);
    percent->setObjectName(name + QStringLiteral("Value"));
    // Sized for the widest text, "100 %", so the column keeps its width while the slider moves.
    percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
    percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label is written only by this connection, so it shows a value once the slider's value
    // changes, e.g. 43 as "86 %".
    QObject::connect(slider, &QSlider::valueChanged, percent,
        [percent](int v) { percent->setText(QStringLiteral("%1 %").arg(v * 2)); });
    return slider;
}

} // namespace

AutoSizeDialog::AutoSizeDialog(AutoSizeMode mode, const core::AutoSizeRule &rule, QWidget *parent)
    : QDialog(parent)
    , mode_(mode)
    , rule_(rule)
{
    setObjectName(QStringLiteral("frmOmDet"));
    setWindowTitle(mode == AutoSizeMode::Omote ? QStringLiteral("表書自動サイズ詳細指定")
                                               : QStringLiteral("名前自動サイズ詳細指定"));

    baseSize_ = new QSpinBox(this);
    baseSize_->setObjectName(QStringLiteral("txtBaseSize"));
    baseSize_->setRange(kMinBase, kMaxBase);
    baseSize_->setAccessibleName(QStringLiteral("基準サイズ"));
    QLabel *paperPercent = nullptr;
    QLabel *countPercent = nullptr;
    paperShare_ = shareSlider(
        this, QStringLiteral("sldPaperShare"), QStringLiteral("用紙サイズ比例割合"), paperPercent);
    countShare_ = shareSlider(
        this, QStringLiteral("sldCountShare"), QStringLiteral("文字数比例割合"), countPercent);

    auto *grid = new QGridLayout;
    grid->addWidget(makeCaption(this, QStringLiteral("基準サイズ"), baseSize_), 0, 0);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(baseSize_);
    sizeRow->addWidget(new QLabel(QStringLiteral("ポイント"), this));
    sizeRow->addStretch(1);
    grid->addLayout(sizeRow, 0, 1, 1, 2);
    grid->addWidget(makeCaption(this, QStringLiteral("用紙サイズ比例割合"), paperShare_), 1, 0);
    grid->addWidget(paperShare_, 1, 1);
    grid->addWidget(paperPercent, 1, 2);
    grid->addWidget(makeCaption(this, QStringLiteral("文字数比例割合"), countShare_), 2, 0);
    grid->addWidget(countShare_, 2, 1);
    grid->addWidget(countPercent, 2, 2);

    auto *defaults = makeButton(this, QStringLiteral("cmdDefault"), QStringLiteral("初期値に戻す"),
        QStringLiteral("基準サイズと割合を初期値にします"));
    auto *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    ok->setDefault(true);
    connect(defaults, &QPushButton::clicked, this, &AutoSizeDialog::restoreDefaults);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes after the slider connections so that the first values also reach the percent labels.
    showRule(rule);
    nameControlsForAccessibility(this);
}

void AutoSizeDialog::showRule(const core::AutoSizeRule &rule)
{
    baseSize_->setValue(rule.baseSize);
    paperShare_->setValue(rule.paperProportion / 2);
    countShare_->setValue(rule.countProportion / 2);
}

void AutoSizeDialog::restoreDefaults()
{
    // Starts from the rule given, so fields the dialog does not edit carry over unchanged.
    core::AutoSizeRule r = rule_;
    if (mode_ == AutoSizeMode::Omote) {
        // Front-inscription defaults; names use a smaller base and count share, with the same
        // paper share.
        r.baseSize = 30;
        r.paperProportion = 86;
        r.countProportion = 20;
    } else {
        r.baseSize = 10;
        r.paperProportion = 86;
        r.countProportion = 14;
    }
    showRule(r);
}

core::AutoSizeRule AutoSizeDialog::rule() const
{
    core::AutoSizeRule r = rule_;
    // Clamped again here, so the result stays in 5..200 whatever the spin box holds.
    r.baseSize = qBound(kMinBase, baseSize_->value(), kMaxBase);
    r.paperProportion = paperShare_->value() * 2;
    r.countProportion = countShare_->value() * 2;
    return r;
}

bool showAutoSizeDetail(
    QWidget *parent, AutoSizeMode mode, core::AutoSizeRule &rule, core::SettingsStore &settings)
{
    const QString key = QStringLiteral("CSDET");
    AutoSizeDialog dialog(mode, rule, parent);
    // The placement is restored before exec and saved afterwards, on accept and cancel alike.
    restoreWindowPlacement(settings, key, &dialog);
    const bool stored = dialog.exec() == QDialog::Accepted;
    if (stored)
        rule = dialog.rule();
    saveWindowPlacement(settings, key, &dialog);
    return stored;
}

} // namespace yk::ui
