/*
 * Builds and runs the preview settings dialog. askPreviewSettings restores the window placement,
 * runs the dialog modally, saves the placement whatever the outcome and returns modes() only when
 * accepted. The two combo boxes only feed modes(). The colour swatch is a label that the event
 * filter turns into a button; each colour chosen is written straight into settings.gridColour, and
 * reject puts back the value held at opening.
 */
#include "ui/preview_settings_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

// The key under which this dialog's window placement is stored.
const QString kPlacementKey = QStringLiteral("BGCOL");

// Label captions write "@" for a line break.
QString caption(QString text)
{
    // The text is taken by value, so the caller's string is untouched.
    return text.replace(u'@', u'\n');
}

} // namespace

std::optional<PreviewModes> askPreviewSettings(
    QWidget *parent, PreviewModes modes, core::AppSettings &settings, core::SettingsStore &store)
{
    PreviewSettingsDialog dialog(modes, settings, parent);
    restoreWindowPlacement(store, kPlacementKey, &dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Saved before the result is looked at, so a cancelled dialog keeps its place too.
    saveWindowPlacement(store, kPlacementKey, &dialog);
    if (!confirmed)
        return std::nullopt;
    return dialog.modes();
}

PreviewSettingsDialog::PreviewSettingsDialog(
    PreviewModes modes, core::AppSettings &settings, QWidget *parent)
    : QDialog(parent)
    , settings_(settings)
    , colourAtOpening_(settings.gridColour)
{
    setObjectName(QStringLiteral("frmBackGround"));
    setWindowTitle(QStringLiteral("プレビュー画面設定"));
    setModal(true);

    grid_ = new QComboBox(this);
    grid_->setObjectName(QStringLiteral("cmbGrid"));
    grid_->addItems({QStringLiteral("なし"), QStringLiteral("2cm"), QStringLiteral("5cm")});
    // qBound keeps a stored mode out of range from leaving no item chosen: 5 shows "5cm", -1 shows
    // "なし".
    grid_->setCurrentIndex(qBound(0, modes.gridMode, 2));
    grid_->setAccessibleName(QStringLiteral("グリッド"));

    colour_ = new QLabel(this);
    colour_->setObjectName(QStringLiteral("lblGColor"));
    colour_->setAccessibleName(QStringLiteral("グリッドの色"));
    colour_->setToolTip(QStringLiteral("クリックすると色を選べます"));
    colour_->setFrameShape(QFrame::Box);
    colour_->setAutoFillBackground(true);
    // The swatch is four text lines wide and a line plus 8 pixels high, so it scales with the
    // font.
    colour_->setFixedSize(fontMetrics().height() * 4, fontMetrics().height() + 8);
    // Focus lets the keyboard reach the swatch, where Space opens the colour dialog.
    colour_->setFocusPolicy(Qt::StrongFocus);
    colour_->setCursor(Qt::PointingHandCursor);
    colour_->installEventFilter(this);

    guide_ = new QComboBox(this);
    guide_->setObjectName(QStringLiteral("cmbNoshi"));
    guide_->addItems({QStringLiteral("なし"), QStringLiteral("あり")});
    guide_->setCurrentIndex(qBound(0, modes.guideImageMode, 1));
    guide_->setAccessibleName(QStringLiteral("水引のイメージ"));

    auto *form = new QFormLayout;
    form->addRow(makeCaption(this, QStringLiteral("グリッド"), grid_), grid_);
    form->addRow(makeCaption(this, QStringLiteral("グリッドの色"), colour_), colour_);
    form->addRow(
        makeCaption(this,
            caption(QStringLiteral("水引を印刷しない場合@プレビュー画面にイメージを表示します")),
            guide_),
        guide_);

    auto *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The overridden reject, which Escape and closing the window also reach, puts the opening
    // colour back.
    connect(cancel, &QPushButton::clicked, this, &PreviewSettingsDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showColour();
    nameControlsForAccessibility(this);
}

PreviewModes PreviewSettingsDialog::modes() const
{
    // Guide first, grid second, in the order of PreviewModes' fields.
    return PreviewModes {guide_->currentIndex(), grid_->currentIndex()};
}

void PreviewSettingsDialog::showColour()
{
    QPalette p = colour_->palette();
    // The Window role is what the swatch's auto-filled background shows.
    p.setColor(QPalette::Window, core::storedColour(settings_.gridColour));
    colour_->setPalette(p);
}

void PreviewSettingsDialog::chooseGridColour()
{
    const QColor chosen = QColorDialog::getColor(core::storedColour(settings_.gridColour), this,
        QStringLiteral("グリッドの色"), QColorDialog::DontUseNativeDialog);
    // Cancelling the colour dialog gives an invalid colour, and the setting stays as it was.
    if (!chosen.isValid())
        return;
    // Written at once into the shared settings, before the dialog itself is confirmed.
    settings_.gridColour = core::storedColourValue(chosen);
    showColour();
}

void PreviewSettingsDialog::reject()
{
    // Restoring the value at opening undoes any number of colours chosen meanwhile.
    settings_.gridColour = colourAtOpening_;
    QDialog::reject();
}

bool PreviewSettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == colour_) {
        // A left-button release or Space on the swatch opens the colour dialog and is consumed;
        // all else passes on.
        const bool click = event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        const bool key = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space);
        if (click || key) {
            chooseGridColour();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace yk::ui
