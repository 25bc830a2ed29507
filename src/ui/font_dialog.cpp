/*
 * Builds the font dialog: one grid row per text element with a face picker, an ink picker and an
 * aspect number, plus an "all" row whose face and ink, when the operator picks them, are copied
 * into every row. The two mode options enable either the all row or the per-row controls. The ink
 * pickers are filled from the settings' ink palette and refilled after the ink editor runs, each
 * keeping its index. styles() reads the rows back over a copy of the incoming styles, and
 * chooseFonts writes them to the caller only on accept.
 */
#include "ui/font_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/ink_dialog.h"
#include "ui/modal_run.h"
#include "ui/number_field.h"
#include "ui/number_pad.h"
#include "ui/option_control.h"
#include "ui/option_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

using design::TextStyle;

FontDialog::FontDialog(const TextStyles &styles, core::AppSettings &settings,
    std::function<void()> saveSettings, core::SettingsStore *store, QWidget *parent)
    : QDialog(parent)
    , original_(styles)
    , settings_(settings)
    , saveSettings_(std::move(saveSettings))
    , store_(store)
{
    setObjectName(QStringLiteral("frmFont"));
    setWindowTitle(QStringLiteral("文字書体"));
    setModal(true);

    // Empty entries in the settings' font list are dropped, so picker indices follow this filtered
    // list rather than the stored one.
    QStringList faces;
    for (const QString &f : settings.fontList)
        if (!f.isEmpty())
            faces << f;

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->addWidget(new QLabel(QStringLiteral("書体"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("色"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("縦横比"), this), 0, 3);
    auto makeInks = [this](const QString &name) {
        auto *c = new QComboBox(this);
        c->setObjectName(name);
        return c;
    };
    for (int i = 0; i < design::kTextElementCount; ++i) {
        const auto element = design::kAllTextElements[size_t(i)];
        auto *label = new QLabel(design::textElementLabel(element), this);
        label->setObjectName(QStringLiteral("lblFontx_%1").arg(i));
        auto *face = new QComboBox(this);
        face->setObjectName(QStringLiteral("cmbFont_%1").arg(i));
        face->addItems(faces);
        // Wide enough to show twelve CJK ideographs in the dialog's font.
        face->setMinimumWidth(fontMetrics().horizontalAdvance(QString(12, QChar(0x6F22))));
        // Stored face names carry a one-character prefix (styles() puts "@" back), so it is cut
        // off before the lookup; a face missing from the list gives -1 and the picker shows
        // nothing.
        face->setCurrentIndex(faces.indexOf(styles[size_t(i)].fontName.mid(1)));
        face->setAccessibleName(label->text() + QStringLiteral("の書体"));
        label->setBuddy(face);
        QComboBox *ink = makeInks(QStringLiteral("imcombColor_%1").arg(i));
        ink->setAccessibleName(label->text() + QStringLiteral("の色"));
        NumberField *aspect = makeNumber(this, QStringLiteral("lblAsp_%1").arg(i),
            QStringLiteral("UpDownAsp_%1").arg(i), TextStyle::kAspectMin, TextStyle::kAspectMax,
            QStringLiteral("文字の縦横比を調整します"));
        aspect->setValue(styles[size_t(i)].aspect);
        // Clicking the aspect label opens the number pad, which needs the settings store; a value
        // outside the aspect range is ignored.
        connect(aspect, &NumberField::labelClicked, this, [this, aspect] {
            if (!store_)
                return;
            const int v = askNumber(this, aspect->value(), *store_);
            if (v >= TextStyle::kAspectMin && v <= TextStyle::kAspectMax)
                aspect->setValue(v);
        });
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(face, i + 1, 1);
        grid->addWidget(ink, i + 1, 2);
        grid->addWidget(aspect, i + 1, 3);
        faces_[size_t(i)] = face;
        inks_[size_t(i)] = ink;
        aspects_[size_t(i)] = aspect;
    }
    auto *allLabel = new QLabel(QStringLiteral("すべて"), this);
    allFaces_ = new QComboBox(this);
    allFaces_->setObjectName(QStringLiteral("cmbFontAll"));
    allFaces_->addItems(faces);
    allFaces_->setAccessibleName(QStringLiteral("すべての書体"));
    allInks_ = makeInks(QStringLiteral("imcombColorAll"));
    allInks_->setAccessibleName(QStringLiteral("すべての色"));
    grid->addWidget(allLabel, design::kTextElementCount + 1, 0);
    grid->addWidget(allFaces_, design::kTextElementCount + 1, 1);
    grid->addWidget(allInks_, design::kTextElementCount + 1, 2);
    grid->setColumnStretch(1, 1);
    // The pickers get their items here, before their indices are set from the styles, since an
    // empty picker can hold no current index.
    fillInks();
    for (int i = 0; i < design::kTextElementCount; ++i)
        inks_[size_t(i)]->setCurrentIndex(styles[size_t(i)].colorIndex);

    // The "all" row shows what the nine rows share.
    bool sameFace = true;
    // Any style that differs from the first in face or ink clears the matching flag; the all row
    // then shows nothing for it and the dialog starts in per-row mode.
    bool sameInk = true;
    for (const TextStyle &s : styles) {
        sameFace = sameFace && s.fontName == styles[0].fontName;
        sameInk = sameInk && s.colorIndex == styles[0].colorIndex;
    }
    // The all-face index is taken from the first row's picker, so it already points into the
    // filtered list and is -1 when that face is absent.
    allFaces_->setCurrentIndex(sameFace ? faces_[0]->currentIndex() : -1);
    allInks_->setCurrentIndex(sameInk ? styles[0].colorIndex : -1);
    // Only the operator's choice in the "all" row copies into the rows.
    connect(allFaces_, &QComboBox::activated, this, [this](int index) {
        for (QComboBox *c : faces_)
            c->setCurrentIndex(index);
    });
    connect(allInks_, &QComboBox::activated, this, [this](int index) {
        for (QComboBox *c : inks_)
            c->setCurrentIndex(index);
    });

    allMode_ = makeOption(this, QStringLiteral("ctlDoptAll"), QStringLiteral("一括編集"),
        QStringLiteral("すべての書体/色をまとめて変更します"));
    rowMode_ = makeOption(this, QStringLiteral("ctlDoptTm"), QStringLiteral("項目別編集"),
        QStringLiteral("個別に変更します"));
    auto *modes = new OptionGroup(this);
    modes->add(allMode_);
    modes->add(rowMode_);
    // Index 0 is allMode_: the dialog starts in all mode only when every row shares both face and
    // ink.
    modes->setIndex(sameFace && sameInk ? 0 : 1);
    connect(allMode_, &OptionControl::toggled, this, &FontDialog::applyMode);
    connect(rowMode_, &OptionControl::toggled, this, &FontDialog::applyMode);
    // Run once so the enabled states match the starting mode before the dialog shows.
    applyMode();

    QPushButton *colours = makeButton(this, QStringLiteral("cmdColor"), QStringLiteral("色設定"),
        QStringLiteral("色の候補を選択します"));
    QPushButton *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"));
    ok->setDefault(true);
    connect(colours, &QPushButton::clicked, this, &FontDialog::editInks);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(allMode_);
    modeRow->addWidget(rowMode_);
    modeRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(colours);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(modeRow);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    nameControlsForAccessibility(this);
}

// Every picker lists the five inks in order; item k is ink k.
void FontDialog::fillInks()
{
    // Each swatch is twice as wide as a text line is tall.
    const int side = fontMetrics().height();
    const QSize size(side * 2, side);
    QList<QComboBox *> pickers(inks_.begin(), inks_.end());
    pickers << allInks_;
    for (QComboBox *picker : pickers) {
        // The index is saved before clear() and restored, so edited inks keep each row's choice,
        // and -1 stays -1.
        const int current = picker->currentIndex();
        picker->clear();
        picker->setIconSize(size);
        // Items follow palette order, so item k is palette entry k, the same number stored as a
        // style's colorIndex.
        for (int k = 0; k < core::AppSettings::kSelectableInks; ++k)
            picker->addItem(inkSwatch(core::storedColour(settings_.inkPalette[size_t(k)]), size),
                QStringLiteral("色%1").arg(k + 1));
        picker->setCurrentIndex(current);
    }
}

void FontDialog::applyMode()
{
    allFaces_->setEnabled(allMode_->value());
    allInks_->setEnabled(allMode_->value());
    for (int i = 0; i < design::kTextElementCount; ++i) {
        faces_[size_t(i)]->setEnabled(rowMode_->value());
        inks_[size_t(i)]->setEnabled(rowMode_->value());
        aspects_[size_t(i)]->setEnabled(rowMode_->value());
    }
}

void FontDialog::editInks()
{
    // The ink editor may change settings_.inkPalette, so the swatches are rebuilt afterwards.
    ui::editInks(this, settings_, saveSettings_, store_);
    fillInks();
}

TextStyles FontDialog::styles() const
{
    // Starting from the original keeps each style's other fields, and a row whose picker shows -1
    // keeps its old face or ink.
    TextStyles out = original_;
    for (int i = 0; i < design::kTextElementCount; ++i) {
        TextStyle &s = out[size_t(i)];
        if (faces_[size_t(i)]->currentIndex() >= 0)
            s.fontName = QStringLiteral("@") + faces_[size_t(i)]->currentText();
        if (inks_[size_t(i)]->currentIndex() >= 0)
            s.colorIndex = inks_[size_t(i)]->currentIndex();
        // The aspect always comes from the row, even in all mode where the row's controls are
        // disabled.
        s.aspect = aspects_[size_t(i)]->value();
    }
    return out;
}

bool chooseFonts(QWidget *parent, TextStyles &styles, core::AppSettings &settings,
    std::function<void()> saveSettings, core::SettingsStore *store)
{
    FontDialog dialog(styles, settings, std::move(saveSettings), store, parent);
    // The dialog runs at the place stored under SELFONT; styles is written only on accept, so a
    // cancel leaves the caller's styles as they were.
    if (execPlaced(dialog, store, QStringLiteral("SELFONT")) != QDialog::Accepted)
        return false;
    styles = dialog.styles();
    return true;
}

} // namespace yk::ui
