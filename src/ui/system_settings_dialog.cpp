/*
 * Builds the system settings dialog as group boxes in two columns, fills them from the AppSettings
 * in the context (showSettings) and copies them back (storeSettings) on 決定. Accepting also writes
 * the light-ink question to the per-user store and saves the settings file; cancelling reloads
 * that file and calls the reread hook. Some values are shown in other units than stored: vertical
 * positions as 100 minus the stored value, and the title and free sizes doubled. The guide and
 * grid modes live in members that only the preview-settings hook changes. showSystemSettings
 * restores and saves the dialog's placement around exec().
 */
#include "ui/system_settings_dialog.h"

#include "sheet/condolence_ink.h"
#include "ui/about_dialog.h"
#include "ui/accessible_names.h"
#include "ui/auto_size_dialog.h"
#include "ui/form_parts.h"
#include "ui/number_field.h"
#include "ui/number_pad.h"
#include "ui/printer_settings_dialog.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

// The key of this dialog's placement in the per-user store.
const QString kPlacementKey = QStringLiteral("MENT");

// A guide under a setting: its "_" breaks the line.
QLabel *guide(QWidget *parent, int index, const QString &text)
{
    // Works on a copy because text is const: "A_B" shows as two lines, "A" and "B".
    auto *label = new QLabel(QString(text).replace(u'_', u'\n'), parent);
    // The callers give indices 0 and 3 in the names block and 2 and 1 in the positions block.
    label->setObjectName(QStringLiteral("lblGuide_%1").arg(index));
    QFont small = label->font();
    // The guide is 85% of the label's font: a 10 pt font gives 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    // Guides take the palette's placeholder colour, so they read as secondary to the settings.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// An ink swatch: black over the whole picture, the ink one pixel inside.
QIcon swatch(int storedColour, int size)
{
    // Twice as wide as high, matching the 2h × h icon size of the colour combo box.
    QPixmap pixmap(size * 2, size);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    // The one-pixel inset leaves a black border: at size 16 the 32 × 16 pixmap gets a 30 × 14 ink
    // area from (1, 1).
    p.fillRect(pixmap.rect().adjusted(1, 1, -1, -1), core::storedColour(storedColour));
    return QIcon(pixmap);
}

QLabel *unit(QWidget *parent, const QString &text)
{
    return new QLabel(text, parent);
}

} // namespace

SystemSettingsDialog::SystemSettingsDialog(SystemSettingsContext context, QWidget *parent)
    : QDialog(parent)
    , context_(std::move(context))
{
    setObjectName(QStringLiteral("frmMent"));
    setWindowTitle(QStringLiteral("システム設定"));

    auto *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"),
        QStringLiteral("設定を保存して閉じます"));
    auto *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"),
        QStringLiteral("変更を元に戻して閉じます"));
    // Enter in the dialog presses 決定.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SystemSettingsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SystemSettingsDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // Two columns of about the same height, so the dialog fits a screen of
    // 800 × 600: the names block and the positions beside the sizes.
    auto *left = new QVBoxLayout;
    left->addWidget(buildNames());
    left->addWidget(buildPositions());
    left->addWidget(buildClearAll());
    left->addWidget(buildNoBackground());
    left->addWidget(buildLightInkQuestion());
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(buildSizes());
    right->addWidget(buildOtherSettings());
    right->addStretch(1);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The two modes have no widget here; they are copied before showSettings, changed only by the
    // preview-settings hook, and written back in storeSettings.
    guideMode_ = context_.settings.guideImageMode;
    gridMode_ = context_.settings.gridMode;
    // Runs after all the build functions, because it fills the widgets they create.
    showSettings();
    nameControlsForAccessibility(this);
}

NumberField *SystemSettingsDialog::number(QWidget *parent, const QString &labelName,
    const QString &arrowsName, int minimum, int maximum, const QString &caption)
{
    // The field shows minimum..maximum, and the caption goes to makeNumber with the object names.
    NumberField *n = makeNumber(parent, labelName, arrowsName, minimum, maximum, caption);
    // A click on the number opens the keypad; the number is held to its range.
    connect(n, &NumberField::labelClicked, this,
        [this, n] { n->setValue(askNumber(this, n->value(), context_.store)); });
    return n;
}

QWidget *SystemSettingsDialog::buildNames()
{
    auto *box = new QGroupBox(QStringLiteral("名前の配置"), this);
    auto *grid = new QGridLayout(box);

    centred_ = makeRadio(box, QStringLiteral("optCenter"), QStringLiteral("センタリング"));
    top_ = makeRadio(box, QStringLiteral("optTop"), QStringLiteral("頭揃え"));
    // All five radios share the group box as parent, so without the two button groups they would
    // exclude one another as a single set.
    auto *placement = new QButtonGroup(box);
    placement->addButton(centred_);
    placement->addButton(top_);
    auto *placementRow = new QHBoxLayout;
    placementRow->addWidget(centred_);
    placementRow->addWidget(top_);
    placementRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("各項目の配置"), box), 0, 0);
    grid->addLayout(placementRow, 0, 1, 1, 2);

    auto *modes = new QButtonGroup(box);
    auto *modeRow = new QHBoxLayout;
    const QString captions[]
        = {QStringLiteral("全体"), QStringLiteral("名前"), QStringLiteral("会社")};
    for (int i = 0; i < 3; ++i) {
        centerMode_[i] = makeRadio(box, QStringLiteral("optCenMode_%1").arg(i), captions[i]);
        // The id i is the index that showSettings and storeSettings use for defaultCenterMode: 0
        // 全体, 1 名前, 2 会社.
        modes->addButton(centerMode_[i], i);
        modeRow->addWidget(centerMode_[i]);
    }
    modeRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("中心の項目"), box), 1, 0);
    grid->addLayout(modeRow, 1, 1, 1, 2);

    nameAlign_
        = makeCheck(box, QStringLiteral("chkNameSep"), QStringLiteral("名を揃える(空白区切)"));
    grid->addWidget(nameAlign_, 2, 0, 1, 2);
    // The guide spans the check's row and the gap's row in the third column.
    grid->addWidget(
        guide(box, 0, QStringLiteral("姓を入力した後、スペースで_名前の位置を頭揃えする機能です")),
        2, 2, 2, 1);

    // The gap ranges over 0..500 %.
    givenGap_ = number(box, QStringLiteral("lblNdf"), QStringLiteral("UpDown2"), 0, 500,
        QStringLiteral("姓と名の間隔"));
    // The gap applies only to names aligned at the blank.
    connect(nameAlign_, &QCheckBox::toggled, givenGap_, &QWidget::setEnabled);
    auto *gapRow = new QHBoxLayout;
    gapRow->addWidget(givenGap_);
    gapRow->addWidget(unit(box, QStringLiteral("%")));
    gapRow->addStretch(1);
    grid->addWidget(makeCaption(box, QStringLiteral("姓と名の間隔"), givenGap_->label()), 3, 0);
    grid->addLayout(gapRow, 3, 1);

    itemSpacing_ = number(box, QStringLiteral("lblBdf"), QStringLiteral("UpDown1"), 0, 500,
        QStringLiteral("各項目の行間隔"));
    auto *spacingRow = new QHBoxLayout;
    spacingRow->addWidget(itemSpacing_);
    spacingRow->addWidget(unit(box, QStringLiteral("mm")));
    spacingRow->addStretch(1);
    grid->addWidget(
        makeCaption(box, QStringLiteral("各項目の行間隔"), itemSpacing_->label()), 4, 0);
    grid->addLayout(spacingRow, 4, 1);
    // The line-spacing field ranges over 0..500 mm, with its guide beside it.
    grid->addWidget(guide(box, 3, QStringLiteral("各項目の行間隔を設定します_(基準値=0mm)")), 4, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *SystemSettingsDialog::buildPositions()
{
    auto *box = new QGroupBox(QStringLiteral("縦位置"), this);
    auto *grid = new QGridLayout(box);
    // Both fields take 40..60, and each shows 100 minus the stored position, as showSettings and
    // storeSettings convert.
    omotePos_ = number(box, QStringLiteral("lblOVP"), QStringLiteral("UpDown3"), 40, 60,
        QStringLiteral("表書きの縦位置"));
    namesPos_ = number(box, QStringLiteral("lblNVP"), QStringLiteral("UpDown4"), 40, 60,
        QStringLiteral("各項目の縦位置"));
    int row = 0;
    // Each row places a field, its "%" unit and its guide; the guide indices do not follow the row
    // order (2 for the inscription, 1 for the names).
    const struct {
        NumberField *field;
        QString caption;
        int guideIndex;
        QString guideText;
    } rows[] = {
        {omotePos_, QStringLiteral("表書きの縦位置"), 2,
            QStringLiteral("表書きの上下位置を指定します_(基準値=53%)")},
        {namesPos_, QStringLiteral("各項目の縦位置"), 1,
            QStringLiteral("各項目の上下位置を指定します_(基準値=47%)")},
    };
    for (const auto &r : rows) {
        auto *line = new QHBoxLayout;
        line->addWidget(r.field);
        line->addWidget(unit(box, QStringLiteral("%")));
        line->addStretch(1);
        grid->addWidget(makeCaption(box, r.caption, r.field->label()), row, 0);
        grid->addLayout(line, row, 1);
        grid->addWidget(guide(box, r.guideIndex, r.guideText), row, 2);
        ++row;
    }
    // The guides' column takes the extra width.
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget *SystemSettingsDialog::buildSizes()
{
    auto *box = new QGroupBox(QStringLiteral("文字の大きさ"), this);
    auto *grid = new QGridLayout(box);

    // The base character counts take 1..16.
    omoteChars_ = number(box, QStringLiteral("lblDefChrUe"), QStringLiteral("UpDownDefChrUe"), 1,
        16, QStringLiteral("表書の基準文字数"));
    namesChars_ = number(box, QStringLiteral("lblDefChrNm"), QStringLiteral("UpDownDefChrNm"), 1,
        16, QStringLiteral("名前の基準文字数"));
    auto *omoteDetail = makeButton(box, QStringLiteral("cmdOSADT"), QStringLiteral("詳細設定"),
        QStringLiteral("表書の自動サイズを詳しく設定します"));
    auto *namesDetail = makeButton(box, QStringLiteral("cmdNSADT"), QStringLiteral("詳細設定"),
        QStringLiteral("名前の自動サイズを詳しく設定します"));
    connect(omoteDetail, &QPushButton::clicked, this, [this] { openAutoSizeDetail(false); });
    connect(namesDetail, &QPushButton::clicked, this, [this] { openAutoSizeDetail(true); });
    const struct {
        QString caption;
        QString charsCaption;
        NumberField *chars;
        QPushButton *detail;
    } autoRows[] = {
        {QStringLiteral("表書の大きさ"), QStringLiteral("基準文字数 (基準値=4)"), omoteChars_,
            omoteDetail},
        {QStringLiteral("名前の大きさ"), QStringLiteral("基準文字数 (基準値=5)"), namesChars_,
            namesDetail},
    };
    int row = 0;
    // row carries past this loop, so the six size ratios below start at row 2.
    for (const auto &r : autoRows) {
        grid->addWidget(
            makeCaption(box, r.caption + u'\n' + r.charsCaption, r.chars->label()), row, 0);
        grid->addWidget(r.chars, row, 1);
        grid->addWidget(r.detail, row, 2);
        ++row;
    }

    // Each size ratio field takes 0..100 %.
    address_ = number(box, QStringLiteral("lblJsz"), QStringLiteral("UpDownJsz"), 0, 100,
        QStringLiteral("住所の大きさ"));
    company_ = number(box, QStringLiteral("lblCsz"), QStringLiteral("UpDownCsz"), 0, 100,
        QStringLiteral("会社名の大きさ"));
    title_ = number(box, QStringLiteral("lblYsz"), QStringLiteral("UpDownYsz"), 0, 100,
        QStringLiteral("役職の大きさ"));
    furigana_ = number(box, QStringLiteral("lblFsz"), QStringLiteral("UpDownFsz"), 0, 100,
        QStringLiteral("ふりがなの大きさ"));
    soe_ = number(box, QStringLiteral("lblSoeSz"), QStringLiteral("UpDownSoeSz"), 0, 100,
        QStringLiteral("添書の大きさ"));
    free_ = number(box, QStringLiteral("lblFreeSz"), QStringLiteral("UpDownFreeSz"), 0, 100,
        QStringLiteral("フリー入力の大きさ"));
    for (NumberField *n : {address_, company_, title_, furigana_, soe_, free_}) {
        // The row caption is the field's tooltip text, tied to the field's label.
        grid->addWidget(makeCaption(box, n->toolTip(), n->label()), row, 0);
        grid->addWidget(n, row, 1);
        grid->addWidget(unit(box, QStringLiteral("%")), row, 2);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    return box;
}

QWidget *SystemSettingsDialog::buildClearAll()
{
    auto *box = new QGroupBox(QStringLiteral("全消去の書体と色"), this);
    auto *grid = new QGridLayout(box);
    basicFont_ = new QComboBox(box);
    basicFont_->setObjectName(QStringLiteral("cmbFont"));
    basicColour_ = new QComboBox(box);
    basicColour_->setObjectName(QStringLiteral("imcombColor"));
    // Icons are two text lines wide and one high, the same shape swatch() draws in showSettings.
    basicColour_->setIconSize(QSize(fontMetrics().height() * 2, fontMetrics().height()));
    grid->addWidget(makeCaption(box, QStringLiteral("基本の書体"), basicFont_), 0, 0);
    grid->addWidget(basicFont_, 0, 1);
    grid->addWidget(makeCaption(box, QStringLiteral("文字色"), basicColour_), 1, 0);
    grid->addWidget(basicColour_, 1, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *SystemSettingsDialog::buildNoBackground()
{
    auto *box = new QGroupBox(QStringLiteral("背景無し印刷"), this);
    auto *row = new QHBoxLayout(box);
    noBkgShown_ = makeRadio(box, QStringLiteral("optNoBkg_0"), QStringLiteral("表示する"),
        QStringLiteral("「背景なし印刷」を画面に表示します"));
    noBkgHidden_ = makeRadio(box, QStringLiteral("optNoBkg_1"), QStringLiteral("表示しない"),
        QStringLiteral("「背景なし印刷」を画面に表示しません"));
    row->addWidget(noBkgShown_);
    row->addWidget(noBkgHidden_);
    row->addStretch(1);
    return box;
}

QWidget *SystemSettingsDialog::buildLightInkQuestion()
{
    auto *box = new QGroupBox(QStringLiteral("薄墨印刷"), this);
    auto *row = new QHBoxLayout(box);
    askLightInk_ = makeCheck(box, QStringLiteral("chkAskUsu"),
        QStringLiteral("弔事の表書きは「印刷」で薄墨を勧める"),
        QStringLiteral("御霊前などの表書きを「印刷」したとき、薄墨で印刷するか確かめます"));
    row->addWidget(askLightInk_);
    row->addStretch(1);
    return box;
}

QWidget *SystemSettingsDialog::buildOtherSettings()
{
    auto *box = new QGroupBox(QStringLiteral("その他の設定"), this);
    auto *grid = new QGridLayout(box);
    const SystemSettingsHooks &hooks = context_.hooks;
    // Turns a hook that takes the dialog into an action without arguments; an empty hook gives an
    // empty action, and that button is then disabled.
    const auto plain = [this](const std::function<void(QWidget *)> &hook) {
        return std::function<void()>(hook ? [this, hook] { hook(this); } : std::function<void()>());
    };
    const struct {
        const char *name;
        QString caption;
        QString tip;
        std::function<void()> action;
    } buttons[] = {
        {"cmdFont", QStringLiteral("書体設定"), QStringLiteral("書体の一覧を設定します"),
            plain(hooks.fontList)},
        {"cmdPicture", QStringLiteral("画像設定"), QStringLiteral("画像の一覧を設定します"),
            plain(hooks.pictureSettings)},
        {"cmdBackgd", QStringLiteral("画面設定"), QStringLiteral("水引のガイドと方眼を設定します"),
            hooks.previewSettings ? std::function<void()>([this] {
                // The hook gets the current modes; only a result that tests true replaces them,
                // first as the guide mode and second as the grid mode.
                const auto modes = context_.hooks.previewSettings(this, guideMode_, gridMode_);
                if (modes) {
                    guideMode_ = modes->first;
                    gridMode_ = modes->second;
                }
            })
                                  : std::function<void()>()},
        {"cmdSetPrinter", QStringLiteral("プリンタ設定"),
            QStringLiteral("印刷に使うプリンタを設定します"),
            [this] {
                // Printer settings have no hook and are always enabled.
                showPrinterSettings(this, context_.settings, context_.printers, context_.store);
            }},
        {"cmdPtrn", QStringLiteral("パターン設定"),
            QStringLiteral("パターンの管理方法を設定します"), plain(hooks.patternSettings)},
        {"cmdBackup", QStringLiteral("設定保存"), QStringLiteral("設定とデータを保存します"),
            plain(hooks.backupSave)},
        {"cmdRestore", QStringLiteral("設定読込"),
            QStringLiteral("保存した設定とデータを読み込みます"),
            hooks.backupLoad ? std::function<void()>([this] {
                context_.hooks.backupLoad(this);
                // Refills every control from context_.settings, so what the load put there is
                // shown.
                showSettings();
            })
                             : std::function<void()>()},
        {"cmdVersion", QStringLiteral("バージョン情報"),
            QStringLiteral("バージョン情報を表示します"),
            [this] { showAbout(this, context_.store, context_.messages); }},
    };
    int at = 0;
    for (const auto &b : buttons) {
        QPushButton *button = makeButton(box, QString::fromLatin1(b.name), b.caption, b.tip);
        // A button is enabled only when it has an action.
        button->setEnabled(bool(b.action));
        if (b.action)
            connect(button, &QPushButton::clicked, this, b.action);
        // Three buttons per row: the eight buttons fill rows 0 and 1 and two cells of row 2, and
        // at = 4 lands in row 1, column 1.
        grid->addWidget(button, at / 3, at % 3);
        ++at;
    }
    return box;
}

void SystemSettingsDialog::openAutoSizeDetail(bool names)
{
    core::AppSettings &s = context_.settings;
    // The names button opens the names' auto-size settings, and the other opens the inscription's.
    showAutoSizeDetail(this, names ? AutoSizeMode::Names : AutoSizeMode::Omote,
        names ? s.namesAuto : s.omoteAuto, context_.store);
}

void SystemSettingsDialog::showSettings()
{
    const core::AppSettings &s = context_.settings;
    itemSpacing_->setValue(s.defaultItemSpacing);
    givenGap_->setValue(s.nameGivenGap);
    nameAlign_->setChecked(s.nameAlign);
    givenGap_->setEnabled(s.nameAlign);
    // A stored position of 47 shows as 53; storeSettings takes it back to 47.
    omotePos_->setValue(100 - s.omoteVerticalPos);
    namesPos_->setValue(100 - s.namesVerticalPos);
    omoteChars_->setValue(s.omoteAuto.baseChars);
    namesChars_->setValue(s.namesAuto.baseChars);
    address_->setValue(s.addressSizeRatio);
    company_->setValue(s.companySizeRatio);
    // Title and free sizes show doubled: a stored 30 shows 60, and storeSettings halves 60 back to
    // 30.
    title_->setValue(2 * s.titleSizeRatio);
    furigana_->setValue(s.furiganaSizeRatio);
    soe_->setValue(s.soeSizeRatio);
    free_->setValue(2 * s.freeSizeRatio);
    (s.namesCentred ? centred_ : top_)->setChecked(true);
    // A stored mode outside 0..2 still checks a radio: 5 checks 会社 and -1 checks 全体.
    centerMode_[qBound(0, s.defaultCenterMode, 2)]->setChecked(true);
    (s.showNoBackgroundOption ? noBkgShown_ : noBkgHidden_)->setChecked(true);
    // The light-ink question comes from the per-user store, not from AppSettings.
    askLightInk_->setChecked(sheet::asksLightInkForCondolences(context_.store));

    basicFont_->clear();
    basicFont_->addItems(s.fontList);
    // The stored face may carry a leading "@", which the list entries lack: "@X" matches "X".
    const QString face = s.basicFont.startsWith(u'@') ? s.basicFont.mid(1) : s.basicFont;
    const int faceIndex = basicFont_->findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A face not in the list selects the first entry.
    basicFont_->setCurrentIndex(faceIndex < 0 ? 0 : faceIndex);

    basicColour_->clear();
    const int icon = fontMetrics().height();
    // One swatch per selectable ink, captioned from 1.
    for (int i = 0; i < core::AppSettings::kSelectableInks; ++i)
        basicColour_->addItem(swatch(s.inkPalette[size_t(i)], icon), QString::number(i + 1));
    // A stored index outside the inks is clamped to the nearest end.
    basicColour_->setCurrentIndex(
        qBound(0, s.basicColorIndex, core::AppSettings::kSelectableInks - 1));
}

void SystemSettingsDialog::storeSettings()
{
    core::AppSettings &s = context_.settings;
    s.defaultItemSpacing = itemSpacing_->value();
    s.nameGivenGap = givenGap_->value();
    // The reverse of showSettings: a shown 53 is stored as 47.
    s.omoteVerticalPos = 100 - omotePos_->value();
    s.namesVerticalPos = 100 - namesPos_->value();
    s.omoteAuto.baseChars = omoteChars_->value();
    s.namesAuto.baseChars = namesChars_->value();
    s.addressSizeRatio = address_->value();
    s.companySizeRatio = company_->value();
    s.titleSizeRatio = title_->value() / 2;
    s.furiganaSizeRatio = furigana_->value();
    s.soeSizeRatio = soe_->value();
    s.freeSizeRatio = free_->value() / 2;
    s.namesCentred = centred_->isChecked();
    s.showNoBackgroundOption = noBkgShown_->isChecked();
    // With no mode checked, defaultCenterMode keeps its value.
    for (int i = 0; i < 3; ++i)
        if (centerMode_[i]->isChecked())
            s.defaultCenterMode = i;
    s.nameAlign = nameAlign_->isChecked();
    s.guideImageMode = guideMode_;
    s.gridMode = gridMode_;
    // An empty font list gives index -1, and the stored face is left as it was.
    if (basicFont_->currentIndex() >= 0)
        s.basicFont = u'@' + basicFont_->currentText();
    if (basicColour_->currentIndex() >= 0)
        s.basicColorIndex = basicColour_->currentIndex();
}

void SystemSettingsDialog::accept()
{
    storeSettings();
    // A per-user choice: NOSHI.INI keeps its keys.
    sheet::setAsksLightInkForCondolences(context_.store, askLightInk_->isChecked());
    // The settings file is written together with the inks.
    core::saveSettings(context_.settingsFile, context_.settings, context_.inks, context_.messages);
    QDialog::accept();
}

void SystemSettingsDialog::reject()
{
    // Everything changed since the file was written goes, the changes of
    // the dialogs opened from here included.
    core::loadSettings(context_.settingsFile, context_.settings, context_.messages);
    // The reread hook is optional and runs only after the settings have been reloaded from the
    // file.
    if (context_.reread)
        context_.reread();
    QDialog::reject();
}

// Returns true only when the dialog was closed with 決定.
bool showSystemSettings(QWidget *parent, SystemSettingsContext context)
{
    core::SettingsStore &store = context.store;
    SystemSettingsDialog dialog(std::move(context), parent);
    // The placement is restored before exec() and saved after it, whichever way the dialog closed.
    restoreWindowPlacement(store, kPlacementKey, &dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    saveWindowPlacement(store, kPlacementKey, &dialog);
    return confirmed;
}

} // namespace yk::ui
