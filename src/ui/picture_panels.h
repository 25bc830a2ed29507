#pragma once
// Panels 1 to 3 of the main window: "画像" (FrameBkg: logo and background
// pictures), "水引" (FrameMizu: the mizuhiki pictures) and "写真" (FramePhoto:
// the photograph, its template and its frame). Each shows pages of six
// picture cells with its page choice, and the sizes of its pictures bound to
// the document.

#include "sheet/sheet_document.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace yk::core {
class SettingsStore;
}

namespace yk::ui {

class NumberField;
class OptionControl;

// Six picture cells in three columns and two rows, with the page choice
// "1" to "4" (cells imgXxx_0..5, page options optXxxSel_1..4).
class PictureCells : public QWidget {
    Q_OBJECT
public:
    PictureCells(const QString &cellName, const QString &pageName, QWidget *parent = nullptr);

    QToolButton *cell(int i) const { return cells_[size_t(i)]; }

signals:
    void cellClicked(int cell);
    void pageChosen(int page); // 0..3

private:
    std::array<QToolButton *, 6> cells_ {};
};

class PicturePanels : public QObject {
    Q_OBJECT
public:
    PicturePanels(sheet::SheetDocument &document, core::SettingsStore *settings, QWidget *parent);

    QWidget *backgroundPanel() const { return bkg_; }
    QWidget *mizuhikiPanel() const { return mizu_; }
    QWidget *photoPanel() const { return photo_; }
    QCheckBox *noBackground() const { return noBackground_; }

    // true while the photo panel shows its template tab with a template on:
    // the preview's mouse then moves the template.
    bool photoTabMode() const;
    QTabWidget *backgroundTabs() const { return bkgTabs_; }
    QTabWidget *photoTabs() const { return photoTabs_; }

    void showDesign();

private:
    QWidget *buildBackground(QWidget *parent);
    QWidget *buildMizuhiki(QWidget *parent);
    QWidget *buildPhoto(QWidget *parent);
    QWidget *photoSourcePage(QWidget *parent);
    std::optional<int> askFor(NumberField *field);

    sheet::SheetDocument &document_;
    core::SettingsStore *settings_;
    QWidget *bkg_ = nullptr;
    QWidget *mizu_ = nullptr;
    QWidget *photo_ = nullptr;
    QTabWidget *bkgTabs_ = nullptr;
    QTabWidget *photoTabs_ = nullptr;
    QCheckBox *noBackground_ = nullptr;
    NumberField *logoSize_ = nullptr;
    NumberField *photoSize_ = nullptr;
    NumberField *photoBright_ = nullptr;
    NumberField *templateSize_ = nullptr;
    NumberField *templateAsp_ = nullptr;
    NumberField *frameSize_ = nullptr;
    OptionControl *fromFile_ = nullptr;
    OptionControl *fromScanner_ = nullptr;
    QPushButton *open_ = nullptr;
    QPushButton *scan_ = nullptr;
    QPushButton *place_ = nullptr;
};

} // namespace yk::ui
