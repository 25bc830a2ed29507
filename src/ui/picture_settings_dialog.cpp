/*
 * Opens the modal "画像一覧設定" window with one button per picture kind, each launching editPictureList
 * for its kind. The window's placement is restored before and saved after exec(). When it closes,
 * the document is told the lists changed, so the panels can redraw their pages.
 */
#include "ui/picture_settings_dialog.h"

#include "sheet/sheet_document.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/picture_list_dialog.h"
#include "ui/window_placement.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

using pictures::PictureKind;

namespace {

// The settings key under which this window's placement is kept.
const QString kPlacementKey = QStringLiteral("PICCONF");

} // namespace

void showPictureSettings(
    QWidget *parent, sheet::SheetDocument &document, core::SettingsStore &store)
{
    const ShopContext shop {document.data(), store, document.messages()};
    PictureSettingsDialog dialog(shop, parent);
    restoreWindowPlacement(store, kPlacementKey, &dialog);
    dialog.exec();
    saveWindowPlacement(store, kPlacementKey, &dialog);
    // Runs after every close, whether or not any list was edited.
    document.listsChanged();
}

PictureSettingsDialog::PictureSettingsDialog(const ShopContext &shop, QWidget *parent)
    : QDialog(parent)
    , shop_(shop)
{
    setObjectName(QStringLiteral("frmPictureConf"));
    setWindowTitle(QStringLiteral("画像一覧設定"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    const struct {
        const char *name;
        const char16_t *caption;
        PictureKind kind;
    } kinds[] = {
        {"cmdMusubi", u"水引の設定", PictureKind::Mizuhiki},
        {"cmdTemplate", u"テンプレートの設定", PictureKind::Template},
        {"cmdBkgd", u"背景の設定", PictureKind::Background},
        {"cmdLogo", u"ロゴの設定", PictureKind::Logo},
        {"cmdFrame", u"フレームの設定", PictureKind::Frame},
    };
    for (const auto &k : kinds) {
        QPushButton *b
            = makeButton(this, QString::fromLatin1(k.name), QString::fromUtf16(k.caption));
        // Buttons are a quarter taller than their hint and as wide as twelve "あ" characters.
        b->setMinimumHeight(b->sizeHint().height() * 5 / 4);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(12, QChar(0x3042))));
        const PictureKind kind = k.kind;
        connect(
            b, &QPushButton::clicked, this, [this, kind] { editPictureList(this, kind, shop_); });
        // The template and frame lists are not kept from here.
        b->setEnabled(kind != PictureKind::Template && kind != PictureKind::Frame);
        layout->addWidget(b);
    }
    layout->addSpacing(fontMetrics().height() / 2);
    QPushButton *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("閉じる"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
    // The window's size is fixed to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    nameControlsForAccessibility(this);
}

} // namespace yk::ui
