#pragma once
// The paper editor (frmPedit, "用紙編集"): one paper of the catalogue with
// every field the operator keeps (name, maker, size, centre offset, the
// guide reminder, the shop name, the associated mizuhiki and background
// pictures, the printer to switch to).

#include "catalog/paper_def.h"
#include "ui/shop_context.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace yk::ui {

class NumberField;

// Shows the editor modally over parent for `paper` (isNew: an empty slot
// filled afresh). The paper as confirmed with "決定", or nullopt.
std::optional<catalog::PaperDef> editPaper(
    QWidget *parent, const catalog::PaperDef &paper, bool isNew, const ShopContext &shop);

class PaperEditorDialog : public QDialog {
    Q_OBJECT
public:
    PaperEditorDialog(const catalog::PaperDef &paper, bool isNew, const ShopContext &shop,
        QWidget *parent = nullptr);

    // The paper as the fields show it now.
    catalog::PaperDef paper() const;

    // "位置合わせ": prints the calibration sheet of the paper as the fields
    // show it, asks where the paper's centre lies on it and corrects the
    // centre offset by that reading.
    void calibrate();

private:
    QWidget *buildSize();
    QWidget *buildOptions();
    QWidget *buildPictures();
    void fillPrinters();
    void showAssociations();
    void chooseAssociation(bool mizuhiki);
    void askSize(NumberField *field);
    // Every field as typed, also with an empty name.
    catalog::PaperDef fields() const;

    ShopContext shop_;
    catalog::PaperDef original_;
    QLineEdit *name_ = nullptr;
    QLineEdit *maker_ = nullptr;
    NumberField *height_ = nullptr;
    NumberField *width_ = nullptr;
    QSlider *offset_ = nullptr;
    QLabel *offsetValue_ = nullptr;
    QCheckBox *rightGuide_ = nullptr;
    QCheckBox *shopName_ = nullptr;
    QLabel *mizuhikiName_ = nullptr;
    QLabel *mizuhikiPicture_ = nullptr;
    QLabel *backgroundName_ = nullptr;
    QLabel *backgroundPicture_ = nullptr;
    QComboBox *printer_ = nullptr;
    QString mizuhikiFile_;
    QString backgroundFile_;
};

} // namespace yk::ui
