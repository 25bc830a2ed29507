/*
 * Shows a modal dialog that asks for the two fold positions read off a printed test sheet, in
 * millimetres. askCentreReading restores the dialog's placement, saves it after exec whether or
 * not it was confirmed, and returns the reading only on "決定".
 */
#include "ui/centre_reading_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

const QString kPlacementKey = QStringLiteral("PCALIB");
// As far as a ruler reaches on the largest papers, with half millimetres.
constexpr double kReachMm = 200;

QDoubleSpinBox *makeReading(QWidget *parent, const QString &name, const QString &caption)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(-kReachMm, kReachMm);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setAlignment(Qt::AlignRight);
    box->setAccessibleName(caption);
    box->setToolTip(caption);
    return box;
}

} // namespace

std::optional<CentreReading> askCentreReading(QWidget *parent, core::SettingsStore &store)
{
    CentreReadingDialog dialog(parent);
    restoreWindowPlacement(store, kPlacementKey, &dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    saveWindowPlacement(store, kPlacementKey, &dialog);
    // Cancel returns nullopt, so the caller changes nothing.
    if (!confirmed)
        return std::nullopt;
    return dialog.reading();
}

CentreReadingDialog::CentreReadingDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalib"));
    setWindowTitle(QStringLiteral("位置合わせ"));
    setModal(true);

    // Sign convention for both boxes: right and down positive, left and up negative.
    auto *how = new QLabel(QStringLiteral("印刷した用紙を縦と横に二つ折りにして、\n"
                                          "折り目が目盛のどこを通るかを読んでください。\n"
                                          "右と下が＋、左と上が−です。"),
        this);
    // The vertical fold, read on the horizontal scale, becomes the first value of the reading.
    across_
        = makeReading(this, QStringLiteral("txtCenterX"), QStringLiteral("縦の折り目（横の目盛）"));
    along_
        = makeReading(this, QStringLiteral("txtCenterY"), QStringLiteral("横の折り目（縦の目盛）"));
    auto *form = new QFormLayout;
    form->addRow(makeCaption(this, across_->accessibleName(), across_), across_);
    form->addRow(makeCaption(this, along_->accessibleName(), along_), along_);

    auto *ok = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("決定"),
        QStringLiteral("読んだ位置から中心のずれを直します"));
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"),
        QStringLiteral("中心のずれを変えずに戻ります"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(how);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Fixed size: the window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    nameControlsForAccessibility(this);
    // Focus and a full selection on the first box, so typing replaces its value.
    across_->setFocus();
    across_->selectAll();
}

CentreReading CentreReadingDialog::reading() const
{
    // Order: across first, then along, matching the CentreReading fields.
    return {across_->value(), along_->value()};
}

} // namespace yk::ui
