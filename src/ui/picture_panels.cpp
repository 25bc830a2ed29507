/*
 * Builds the main window's three picture panels as children of the given parent. It gives every
 * control the object name by which PicturePanelPages and the window find it. Each picture page is
 * a PictureCells grid above a "キャンセル" row. Extra rows of number fields are inserted between the
 * two, and each field writes straight to a SheetDocument setter when stepped. showDesign pushes
 * the document's design values back into those fields and the photo's enablement. photoTabMode
 * reports whether the template tab is showing with a template on.
 */
#include "ui/picture_panels.h"

#include "ui/form_parts.h"
#include "ui/number_field.h"
#include "ui/number_pad.h"
#include "ui/option_control.h"
#include "ui/option_group.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace yk::ui {

// cellName "imgLogo" yields buttons "imgLogo_0" to "imgLogo_5". PicturePanelPages finds "_0" and
// takes its parent, so the cells must stay direct children of this widget.
PictureCells::PictureCells(const QString &cellName, const QString &pageName, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setSpacing(4);
    for (int i = 0; i < 6; ++i) {
        auto *cell = new QToolButton(this);
        cell->setObjectName(QStringLiteral("%1_%2").arg(cellName).arg(i));
        cell->setAccessibleName(QStringLiteral("絵 %1").arg(i + 1));
        cell->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        cell->setMinimumSize(64, 56);
        cell->setIconSize(QSize(56, 40));
        // Checkable and auto-exclusive, so among these sibling buttons at most one is checked by a
        // click. PicturePanelPages sets the checks itself.
        cell->setCheckable(true);
        cell->setAutoExclusive(true);
        // Emits the cell's index within the page (0 to 5), not its list index.
        connect(cell, &QToolButton::clicked, this, [this, i] { emit cellClicked(i); });
        cells_[size_t(i)] = cell;
        // Row i / 3, column i % 3, so cell 4 sits in row 1, column 1.
        grid->addWidget(cell, i / 3, i % 3);
    }
    layout->addLayout(grid, 1);
    auto *pages = new QHBoxLayout;
    pages->addWidget(new QLabel(QStringLiteral("ページ"), this));
    auto *group = new QButtonGroup(this);
    for (int p = 1; p <= 4; ++p) {
        QRadioButton *r
            = makeRadio(this, QStringLiteral("%1_%2").arg(pageName).arg(p), QString::number(p));
        r->setAccessibleName(QStringLiteral("ページ %1").arg(p));
        // The ids are 0 to 3, so pageChosen carries a zero-based page. The radio "2" sends 1,
        // which showPage turns into first index 6.
        group->addButton(r, p - 1);
        pages->addWidget(r);
        // Page "1" starts checked, matching a Panel's initial first index of 0.
        if (p == 1)
            r->setChecked(true);
    }
    connect(group, &QButtonGroup::idClicked, this, &PictureCells::pageChosen);
    pages->addStretch(1);
    layout->addLayout(pages);
}

PicturePanels::PicturePanels(
    sheet::SheetDocument &document, core::SettingsStore *settings, QWidget *parent)
    : QObject(parent)
    , document_(document)
    , settings_(settings)
{
    // The three builders assign the member widgets that showDesign and photoTabMode dereference,
    // so all must run in the constructor.
    bkg_ = buildBackground(parent);
    mizu_ = buildMizuhiki(parent);
    photo_ = buildPhoto(parent);
}

std::optional<int> PicturePanels::askFor(NumberField *field)
{
    // Without a settings store no pad is shown. A value equal to the current one also yields
    // nullopt, so callers only write real changes.
    if (!settings_)
        return std::nullopt;
    const int v = askNumber(field->window(), field->value(), *settings_);
    if (v == field->value())
        return std::nullopt;
    return v;
}

namespace {

// The layout holds the cells at index 0 and the cancel row at index 1. Callers insert their extra
// row at index 1, which puts it between the two. The cancel button gets no connection here;
// PicturePanelPages finds it by name.
QWidget *cellsPage(QWidget *parent, const QString &cellName, const QString &pageName,
    const QString &cancelName, const QString &cancelTip = QString())
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(new PictureCells(cellName, pageName, page), 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(makeButton(page, cancelName, QStringLiteral("キャンセル"), cancelTip));
    layout->addLayout(row);
    return page;
}

} // namespace

QWidget *PicturePanels::buildBackground(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("FrameBkg"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    bkgTabs_ = new QTabWidget(panel);
    bkgTabs_->setObjectName(QStringLiteral("SSTabBkg"));
    bkgTabs_->setAccessibleName(QStringLiteral("画像"));
    bkgTabs_->setDocumentMode(true);

    QWidget *logo = cellsPage(panel, QStringLiteral("imgLogo"), QStringLiteral("optLogoSel"),
        QStringLiteral("cmdLogoCancel"), QStringLiteral("ロゴを削除します"));
    auto *logoRow = new QHBoxLayout;
    // The logo size ranges from 1 to 20.
    logoSize_ = makeNumber(logo, QStringLiteral("lblLogoSize"), QStringLiteral("UpDownLogoSize"), 1,
        20, QStringLiteral("ロゴの大きさ"));
    connect(logoSize_, &NumberField::stepped, this, [this](int v) { document_.setLogoSize(v); });
    // Clicking the label asks for a number through the pad; stepping writes at once.
    connect(logoSize_, &NumberField::labelClicked, this, [this] {
        if (const std::optional<int> v = askFor(logoSize_))
            document_.setLogoSize(*v);
    });
    logoRow->addWidget(makeCaption(logo, QStringLiteral("大きさ")));
    logoRow->addWidget(logoSize_);
    logoRow->addStretch(1);
    // The cast relies on cellsPage giving the page a QVBoxLayout.
    static_cast<QVBoxLayout *>(logo->layout())->insertLayout(1, logoRow);
    bkgTabs_->addTab(logo, QStringLiteral("ロゴ"));

    QWidget *background = cellsPage(panel, QStringLiteral("imgHaikei"), QStringLiteral("optBkgSel"),
        QStringLiteral("cmdHaikeiCancel"), QStringLiteral("背景を削除します"));
    bkgTabs_->addTab(background, QStringLiteral("背景"));
    layout->addWidget(bkgTabs_, 1);

    // No connection is made here; the window reads it through noBackground().
    noBackground_ = makeCheck(panel, QStringLiteral("chkNoBkg"), QStringLiteral("背景なし印刷"));
    layout->addWidget(noBackground_);
    return panel;
}

QWidget *PicturePanels::buildMizuhiki(QWidget *parent)
{
    QWidget *panel = cellsPage(parent, QStringLiteral("imgMusubi"), QStringLiteral("optMizeSel"),
        QStringLiteral("cmdMusubiCancel"), QStringLiteral("水引を削除します"));
    panel->setObjectName(QStringLiteral("FrameMizu"));
    return panel;
}

QWidget *PicturePanels::photoSourcePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(6);

    // Parented to this object, not to a widget, so it lives as long as the panels' owner.
    auto *source = new OptionGroup(this);
    fromFile_ = makeOption(page, QStringLiteral("ctlDoptPicFile"), QStringLiteral("ファイル"));
    fromScanner_ = makeOption(page, QStringLiteral("ctlDoptScan"), QStringLiteral("スキャナ"));
    source->add(fromFile_);
    source->add(fromScanner_);
    open_ = makeButton(page, QStringLiteral("cmdPicFile"), QStringLiteral("開く"),
        QStringLiteral("写真をファイルから読み込みます"));
    scan_ = makeButton(page, QStringLiteral("cmdScan"), QStringLiteral("取り込み"),
        QStringLiteral("写真をスキャナから取り込みます"));
    // The source enables its own button.
    connect(source, &OptionGroup::chosen, this, [this](int i) {
        open_->setEnabled(i == 0);
        scan_->setEnabled(i == 1);
    });
    source->setIndex(0);
    // The scanner button is disabled explicitly, so the starting state holds whether or not
    // setIndex emits chosen.
    scan_->setEnabled(false);
    grid->addWidget(fromFile_, 0, 0);
    grid->addWidget(open_, 0, 1);
    grid->addWidget(fromScanner_, 1, 0);
    grid->addWidget(scan_, 1, 1);

    auto *placeRow = new QHBoxLayout;
    place_ = makeButton(page, QStringLiteral("cmdScanPaste"), QStringLiteral("挿入"),
        QStringLiteral("写真を用紙に置きます"));
    // showDesign enables it whenever the document has a photo.
    place_->setEnabled(false); // until a photo is loaded
    placeRow->addWidget(place_);
    placeRow->addWidget(makeButton(page, QStringLiteral("cmdScanRemove"),
        QStringLiteral("キャンセル"), QStringLiteral("写真を削除します")));
    placeRow->addStretch(1);
    grid->addLayout(placeRow, 2, 0, 1, 2);

    auto *turnRow = new QHBoxLayout;
    turnRow->addWidget(makeCaption(page, QStringLiteral("回転")));
    turnRow->addWidget(makeButton(page, QStringLiteral("cmdRTLeft"), QStringLiteral("左"),
        QStringLiteral("写真を左に回転します")));
    turnRow->addWidget(makeButton(page, QStringLiteral("cmdRTRight"), QStringLiteral("右"),
        QStringLiteral("写真を右に回転します")));
    turnRow->addStretch(1);
    grid->addLayout(turnRow, 3, 0, 1, 2);

    // The photo size ranges from -10 to 30 and the brightness from -9 to 9.
    photoSize_ = makeNumber(page, QStringLiteral("lblPhotoSize"), QStringLiteral("UpDownPhotoSize"),
        -10, 30, QStringLiteral("写真の大きさ"));
    photoBright_ = makeNumber(page, QStringLiteral("lblPhotoBright"),
        QStringLiteral("UpDownPhotoBright"), -9, 9, QStringLiteral("写真の明るさ"));
    connect(photoSize_, &NumberField::stepped, this, [this](int v) { document_.setPhotoSize(v); });
    connect(
        photoBright_, &NumberField::stepped, this, [this](int v) { document_.setPhotoBright(v); });
    grid->addWidget(makeCaption(page, QStringLiteral("大きさ")), 4, 0);
    grid->addWidget(photoSize_, 4, 1, Qt::AlignLeft);
    grid->addWidget(makeCaption(page, QStringLiteral("明るさ")), 5, 0);
    grid->addWidget(photoBright_, 5, 1, Qt::AlignLeft);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *PicturePanels::buildPhoto(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("FramePhoto"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    photoTabs_ = new QTabWidget(panel);
    photoTabs_->setObjectName(QStringLiteral("SSTabPhoto"));
    photoTabs_->setAccessibleName(QStringLiteral("写真"));
    photoTabs_->setDocumentMode(true);
    // The photo source must stay tab 0 and the templates tab 1, because photoTabMode tests index
    // 1.
    photoTabs_->addTab(photoSourcePage(panel), QStringLiteral("写真"));

    QWidget *templates
        = cellsPage(panel, QStringLiteral("imgTemplate"), QStringLiteral("optTempSel"),
            QStringLiteral("cmdTemplateCancel"), QStringLiteral("テンプレートを外します"));
    auto *templateRow = new QHBoxLayout;
    templateSize_ = makeNumber(templates, QStringLiteral("lblTemplateSize"),
        QStringLiteral("UpDownTemplateSize"), -10, 30, QStringLiteral("テンプレートの大きさ"));
    templateAsp_ = makeNumber(templates, QStringLiteral("lblTemplateAsp"),
        QStringLiteral("UpDownTemplateAsp"), -5, 5, QStringLiteral("変倍"));
    connect(templateSize_, &NumberField::stepped, this,
        [this](int v) { document_.setTemplateSize(v); });
    connect(
        templateAsp_, &NumberField::stepped, this, [this](int v) { document_.setTemplateAsp(v); });
    templateRow->addWidget(makeCaption(templates, QStringLiteral("大きさ")));
    templateRow->addWidget(templateSize_);
    templateRow->addWidget(makeCaption(templates, QStringLiteral("変倍")));
    templateRow->addWidget(templateAsp_);
    templateRow->addStretch(1);
    static_cast<QVBoxLayout *>(templates->layout())->insertLayout(1, templateRow);
    photoTabs_->addTab(templates, QStringLiteral("テンプレート"));

    QWidget *frames = cellsPage(panel, QStringLiteral("imgFrame"), QStringLiteral("optFrameSel"),
        QStringLiteral("cmdFrameCancel"), QStringLiteral("フレームを外します"));
    auto *frameRow = new QHBoxLayout;
    // The frame tab has its own field over the same value. Stepping it writes the photo size, and
    // showDesign loads both fields from d.photoSize.
    frameSize_ = makeNumber(frames, QStringLiteral("lblFrameSize"),
        QStringLiteral("UpDownFrameSize"), -10, 30, QStringLiteral("写真の大きさ"));
    // The frame's size is the photo's.
    connect(frameSize_, &NumberField::stepped, this, [this](int v) { document_.setPhotoSize(v); });
    frameRow->addWidget(makeCaption(frames, QStringLiteral("大きさ")));
    frameRow->addWidget(frameSize_);
    frameRow->addWidget(makeCaption(frames, QStringLiteral("位置")));
    const struct {
        const char *name;
        const char16_t *arrow;
        const char16_t *tip;
    } moves[] = {{"cmdPFUp", u"↑", u"写真を上に動かします"},
        {"cmdPFDown", u"↓", u"写真を下に動かします"}, {"cmdPFLeft", u"←", u"写真を左に動かします"},
        {"cmdPFRight", u"→", u"写真を右に動かします"}};
    for (const auto &m : moves) {
        QPushButton *b = makeButton(frames, QString::fromLatin1(m.name),
            QString::fromUtf16(m.arrow), QString::fromUtf16(m.tip));
        b->setAccessibleName(QString::fromUtf16(m.tip));
        // Keeps each arrow button about two text lines wide.
        b->setMaximumWidth(b->fontMetrics().height() * 2 + 8);
        frameRow->addWidget(b);
    }
    frameRow->addStretch(1);
    static_cast<QVBoxLayout *>(frames->layout())->insertLayout(1, frameRow);
    photoTabs_->addTab(frames, QStringLiteral("フレーム"));
    layout->addWidget(photoTabs_, 1);
    return panel;
}

bool PicturePanels::photoTabMode() const
{
    // All three must hold: the panel is visible, the template tab is current and the design has a
    // template on.
    return photo_->isVisible() && photoTabs_->currentIndex() == 1
        && document_.design().templateOn();
}

void PicturePanels::showDesign()
{
    const design::SheetDesign &d = document_.design();
    logoSize_->setValue(d.logoSize);
    photoSize_->setValue(d.photoSize);
    // Both fields show the one photo size.
    frameSize_->setValue(d.photoSize);
    photoBright_->setValue(d.photoBright);
    templateSize_->setValue(d.templateSize);
    templateAsp_->setValue(d.templateAsp);
    // "挿入" stays disabled while the document holds no photo.
    place_->setEnabled(!document_.photo().isEmpty());
}

} // namespace yk::ui
