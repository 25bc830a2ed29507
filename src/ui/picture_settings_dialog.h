#pragma once
// The picture settings (frmPictureConf, "画像一覧設定"): one button per
// picture kind, each opening the kind's picture list to keep.

#include "ui/shop_context.h"

#include <QDialog>

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

// Shows the picture settings modally over parent; the system settings'
// "画像設定" opens it. Afterwards the main window's picture panels show the
// lists as they are now.
void showPictureSettings(
    QWidget *parent, sheet::SheetDocument &document, core::SettingsStore &store);

class PictureSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PictureSettingsDialog(const ShopContext &shop, QWidget *parent = nullptr);

private:
    ShopContext shop_;
};

} // namespace yk::ui
