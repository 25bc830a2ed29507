#pragma once
// The system settings dialog (frmMent, "システム設定"), opened by the main
// window's "メンテナンス": the spacings and positions of the names block,
// the vertical positions, the automatic sizes and their relative sizes, the
// face and ink "全消去" gives every text, whether "背景なし印刷" is offered,
// and the buttons to the dialogs of single groups of settings.
//
// The dialog and the dialogs it opens change the shop's settings in memory;
// "決定" writes NOSHI.INI, "取消" (and Esc, and the close box) reads it back,
// which undoes the changes of the sub-dialogs too.

#include "core/app_settings.h"
#include "core/messages.h"
#include "core/settings_store.h"
#include "settings/settings_file.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace yk::ui {

class NumberField;

// The dialogs of single groups of settings, which other parts of the
// program bring, opened from this one. A button without its dialog is shown
// disabled.
struct SystemSettingsHooks {
    std::function<void(QWidget *parent)> fontList; // "書体設定"
    std::function<void(QWidget *parent)> pictureSettings; // "画像設定"
    // "画面設定": the preview settings with the mizuhiki guide and grid
    // modes; the new modes when the operator confirmed them.
    std::function<std::optional<std::pair<int, int>>(QWidget *parent, int guideMode, int gridMode)>
        previewSettings;
    std::function<void(QWidget *parent)> patternSettings; // "パターン設定"
    std::function<void(QWidget *parent)> backupSave; // "設定保存"
    // "設定読込": the settings may have been read anew; the dialog shows
    // them again afterwards.
    std::function<void(QWidget *parent)> backupLoad;
};

struct SystemSettingsContext {
    core::AppSettings &settings;
    QString settingsFile; // NOSHI.INI
    core::DesignInks inks; // the current sheet's inks, written with the settings
    QStringList printers; // the system's printers, for the printer settings
    core::SettingsStore &store;
    core::Messages &messages;
    // After the file was read back ("取消"): the printers of the slots are
    // checked against the installed ones again.
    std::function<void()> reread;
    SystemSettingsHooks hooks = {};
};

class SystemSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SystemSettingsDialog(SystemSettingsContext context, QWidget *parent = nullptr);

    // Shows the settings in the controls.
    void showSettings();
    // The controls into the settings ("決定" before the file is written).
    void storeSettings();

    void accept() override; // "決定"
    void reject() override; // "取消"

private:
    QWidget *buildNames();
    QWidget *buildPositions();
    QWidget *buildSizes();
    QWidget *buildClearAll();
    QWidget *buildNoBackground();
    QWidget *buildLightInkQuestion();
    QWidget *buildOtherSettings();
    NumberField *number(QWidget *parent, const QString &labelName, const QString &arrowsName,
        int minimum, int maximum, const QString &caption);
    void openAutoSizeDetail(bool names);

    SystemSettingsContext context_;
    int guideMode_ = 0;
    int gridMode_ = 0;

    NumberField *itemSpacing_ = nullptr; // lblBdf
    NumberField *givenGap_ = nullptr; // lblNdf
    QCheckBox *nameAlign_ = nullptr; // chkNameSep
    NumberField *omotePos_ = nullptr; // lblOVP
    NumberField *namesPos_ = nullptr; // lblNVP
    NumberField *omoteChars_ = nullptr; // lblDefChrUe
    NumberField *namesChars_ = nullptr; // lblDefChrNm
    NumberField *address_ = nullptr;
    NumberField *company_ = nullptr;
    NumberField *title_ = nullptr;
    NumberField *furigana_ = nullptr;
    NumberField *soe_ = nullptr;
    NumberField *free_ = nullptr;
    QRadioButton *centred_ = nullptr; // optCenter
    QRadioButton *top_ = nullptr; // optTop
    QRadioButton *centerMode_[3] = {};
    QRadioButton *noBkgShown_ = nullptr;
    QRadioButton *noBkgHidden_ = nullptr;
    QCheckBox *askLightInk_ = nullptr; // chkAskUsu
    QComboBox *basicFont_ = nullptr; // cmbFont
    QComboBox *basicColour_ = nullptr; // imcombColor
};

// Shows the dialog modally over parent; its placement is kept under "MENT".
// True when it was confirmed. Either way the caller re-applies the settings.
bool showSystemSettings(QWidget *parent, SystemSettingsContext context);

} // namespace yk::ui
