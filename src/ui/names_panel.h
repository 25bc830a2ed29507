#pragma once
// Panel 0 of the main window, "文字の入力" (FrameMain): the giver's title,
// company and address with their sizes, the names block's options, and the
// tabs of names, furigana, free texts and "フリー２" lines. Every widget
// writes its field through the document's chain; showDesign() puts the
// document's fields back into the widgets without running any chain.

#include "sheet/sheet_document.h"

#include <QList>
#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace yk::core {
class SettingsStore;
}

namespace yk::ui {

class NumberField;
class OptionGroup;

class NamesPanel : public QWidget {
    Q_OBJECT
public:
    NamesPanel(
        sheet::SheetDocument &document, core::SettingsStore *settings, QWidget *parent = nullptr);

    // Every text box of the design in the order the clearing commands walk
    // them: names, furigana, address, company, title, free texts, "フリー２".
    QList<QLineEdit *> textBoxes() const;
    QTabWidget *nameTabs() const { return tabs_; }
    QLineEdit *nameBox(int i) const { return names_[size_t(i)]; }

    void showDesign();

signals:
    // A text box took the focus (the dictionary inserts into it).
    void textBoxFocused(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildItems();
    QWidget *buildOptions();
    QWidget *buildNamesTab();
    QWidget *buildFuriganaTab();
    QWidget *buildFreeTab();
    QWidget *buildFree2Tab();
    void tabChosen(int index);
    void enableFurigana();
    QLineEdit *textBox(const QString &name, const QString &tooltip);
    void bindNamesSize(NumberField *field, sheet::NamesText which);

    sheet::SheetDocument &document_;
    core::SettingsStore *settings_;
    bool showing_ = false;

    QLineEdit *title_ = nullptr;
    QLineEdit *company_ = nullptr;
    QLineEdit *address_ = nullptr;
    NumberField *titleSize_ = nullptr;
    NumberField *companySize_ = nullptr;
    NumberField *addressSize_ = nullptr;
    OptionGroup *titlePos_ = nullptr; // 上, 右
    OptionGroup *sizeMode_ = nullptr; // 自動, 手動
    OptionGroup *centring_ = nullptr; // 全体, 名前, 会社
    NumberField *itemSpacing_ = nullptr;

    QTabWidget *tabs_ = nullptr;
    std::array<QLineEdit *, 6> names_ {};
    NumberField *nameSize_ = nullptr;
    NumberField *nameSpacing_ = nullptr;
    QCheckBox *spacingOn_ = nullptr; // chkOvl "行間"
    QCheckBox *fitNames_ = nullptr; // chkFitName "均等"
    std::array<QLineEdit *, 6> furigana_ {};
    NumberField *furiSize_ = nullptr;
    std::array<QLineEdit *, 2> free_ {};
    std::array<NumberField *, 2> freeSize_ {};
    std::array<std::array<QRadioButton *, 2>, 2> freeDir_ {};
    std::array<QLineEdit *, 8> free2_ {};
    NumberField *free2Size_ = nullptr;
    std::array<QRadioButton *, 2> free2Dir_ {};
};

} // namespace yk::ui
