/*
 * Edits the selectable ink colours through a row of swatch buttons. The constructor copies each
 * stored palette entry into colours_, and pick changes one copy through a colour chooser. Only
 * confirm writes the copies back to the settings, calls the save callback and accepts; cancel
 * leaves the settings untouched. editInks runs the dialog through execPlaced under the key
 * "SETCOL".
 */
#include "ui/ink_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/modal_run.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

// A one-pixel black frame surrounds the colour: a 32×32 swatch fills 30×30 starting at (1,1).
QPixmap inkSwatch(const QColor &colour, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), colour);
    return pixmap;
}

InkDialog::InkDialog(core::AppSettings &settings, std::function<void()> save, QWidget *parent)
    : QDialog(parent)
    , settings_(settings)
    , save_(std::move(save))
{
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("印刷色設定"));
    setModal(true);
    auto *row = new QHBoxLayout;
    for (int i = 0; i < core::AppSettings::kSelectableInks; ++i) {
        colours_[size_t(i)] = core::storedColour(settings.inkPalette[size_t(i)]);
        QPushButton *swatch = makeButton(this, QStringLiteral("lblPrtCol_%1").arg(i),
            QStringLiteral("色%1").arg(i + 1), QStringLiteral("クリックして色を選びます"));
        // Each icon is a square twice the font height on a side.
        const int side = fontMetrics().height() * 2;
        swatch->setIconSize(QSize(side, side));
        // i is captured by value, so each button picks its own ink.
        connect(swatch, &QPushButton::clicked, this, [this, i] { pick(i); });
        swatches_[size_t(i)] = swatch;
        showSwatch(i);
        row->addWidget(swatch);
    }
    QPushButton *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &InkDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    nameControlsForAccessibility(this);
}

void InkDialog::showSwatch(int ink)
{
    QPushButton *swatch = swatches_[size_t(ink)];
    // The swatch is rebuilt at the button's icon size each time its colour changes.
    swatch->setIcon(inkSwatch(colours_[size_t(ink)], swatch->iconSize()));
}

void InkDialog::pick(int ink)
{
    // Closing the chooser without a choice keeps the colour.
    const QColor chosen = QColorDialog::getColor(
        colours_[size_t(ink)], this, QStringLiteral("色の選択"), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return;
    colours_[size_t(ink)] = chosen;
    showSwatch(ink);
}

void InkDialog::confirm()
{
    // Every ink is written back, including those left unchanged.
    for (int i = 0; i < core::AppSettings::kSelectableInks; ++i)
        settings_.inkPalette[size_t(i)] = core::storedColourValue(colours_[size_t(i)]);
    // save_ may be empty; the settings in memory are updated either way.
    if (save_)
        save_();
    accept();
}

void editInks(QWidget *parent, core::AppSettings &settings, std::function<void()> save,
    core::SettingsStore *store)
{
    InkDialog dialog(settings, std::move(save), parent);
    execPlaced(dialog, store, QStringLiteral("SETCOL"));
}

} // namespace yk::ui
