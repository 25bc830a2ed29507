#pragma once
// The top of the main window's control column: the paper ("用紙": the four
// recent papers, "選択", "レイアウト固定") and the front inscription ("表書":
// the four recent inscriptions, "印刷しない", "選択", "新規", its size
// automatic or by hand).

#include "sheet/sheet_document.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace yk::core {
class SettingsStore;
}

namespace yk::ui {

class NumberField;
class OptionGroup;

class SheetChoicePanel : public QWidget {
    Q_OBJECT
public:
    SheetChoicePanel(
        sheet::SheetDocument &document, core::SettingsStore *settings, QWidget *parent = nullptr);

    QCheckBox *keepLayout() const { return keepLayout_; }
    QPushButton *paperButton() const { return selectPaper_; }
    QPushButton *inscriptionListButton() const { return selectOmote_; }
    QPushButton *newInscriptionButton() const { return newOmote_; }

    // Captions from the recent lists and the choices from the design.
    void showDesign();

signals:
    void selectPaperClicked();
    void selectInscriptionClicked(int mode); // 0 the list, 1 direct entry

private:
    void showKeepLayout();

    sheet::SheetDocument &document_;
    core::SettingsStore *settings_;
    OptionGroup *papers_ = nullptr;
    QPushButton *selectPaper_ = nullptr;
    QCheckBox *keepLayout_ = nullptr;
    OptionGroup *inscriptions_ = nullptr; // the four recent ones, then "印刷しない"
    QPushButton *selectOmote_ = nullptr;
    QPushButton *newOmote_ = nullptr;
    OptionGroup *omoteSizeMode_ = nullptr;
    NumberField *omoteSize_ = nullptr;
};

} // namespace yk::ui
