/*
 * Builds the panel where the operator types the sheet's words: three item rows (title, company,
 * address) with their sizes, a block of layout options, and a tab widget for the six names, their
 * furigana, two free lines and the eight free-2 lines. Each widget's user edit calls one document
 * setter directly. showDesign runs the other way and writes the design's fields into the widgets
 * while `showing_` is set. Every text box goes through `textBox`, so Enter moves on to the next
 * box, and a focus change is reported through `textBoxFocused` so the window can tell which box
 * had the focus last.
 */
#include "ui/names_panel.h"

#include "ui/form_parts.h"
#include "ui/number_binding.h"
#include "ui/number_field.h"
#include "ui/option_control.h"
#include "ui/option_group.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace yk::ui {

using sheet::NamesText;

namespace {

// Shared tooltip for all six name boxes on the names tab.
const QString kNameTip = QStringLiteral("名前を入力してください");

// A row of option controls that are alternatives, added to a layout.
OptionGroup *optionRow(QWidget *parent, QHBoxLayout *row,
    const QList<std::pair<QString, QString>> &names, const QList<QString> &tooltips = {})
{
    // Controls join the group in the order of `names`, and that position is the index `chosen`
    // reports. For example, the title position row gives 0 for 上 and 1 for 右. A control with no
    // matching entry in `tooltips` gets an empty tooltip.
    auto *group = new OptionGroup(parent);
    for (int i = 0; i < names.size(); ++i) {
        OptionControl *o = makeOption(
            parent, names[i].first, names[i].second, i < tooltips.size() ? tooltips[i] : QString());
        group->add(o);
        row->addWidget(o);
    }
    return group;
}

void setTextKeepingCaret(QLineEdit *box, const QString &text)
{
    // The box already holds what the operator typed; setting it again would
    // move the caret and end an input method's composition.
    if (box->text() != text)
        box->setText(text);
}

} // namespace

NamesPanel::NamesPanel(
    sheet::SheetDocument &document, core::SettingsStore *settings, QWidget *parent)
    : QWidget(parent)
    , document_(document)
    , settings_(settings)
{
    setObjectName(QStringLiteral("FrameMain"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(buildItems());
    layout->addWidget(buildOptions());

    // The tab order is load-bearing: index 1 must be the furigana tab, because `tabChosen` and
    // `showDesign` test for that index.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTabName"));
    tabs_->setAccessibleName(QStringLiteral("名前等の入力"));
    tabs_->setDocumentMode(true);
    tabs_->addTab(buildNamesTab(), QStringLiteral("名前"));
    tabs_->addTab(buildFuriganaTab(), QStringLiteral("ふりがな"));
    tabs_->addTab(buildFreeTab(), QStringLiteral("フリー入力"));
    tabs_->addTab(buildFree2Tab(), QStringLiteral("フリー２"));
    connect(tabs_, &QTabWidget::currentChanged, this, &NamesPanel::tabChosen);
    layout->addWidget(tabs_, 1);
}

// Every text box of the panel is made here, so the event filter sees each one's FocusIn and each
// one moves the focus on with Enter.
QLineEdit *NamesPanel::textBox(const QString &name, const QString &tooltip)
{
    QLineEdit *box = makeTextBox(this, name, tooltip);
    box->installEventFilter(this);
    // Shops type a list of names: Enter goes on to the next box. An input
    // method's Enter only commits its conversion and never arrives here.
    connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return box;
}

bool NamesPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Reports any watched line edit that gains the focus. The event then goes on to the base
    // filter, so the box still receives its focus.
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            emit textBoxFocused(box);
    return QWidget::eventFilter(watched, event);
}

// Hands `bindNumber` two document calls for the same text item, `setNamesSize` and
// `enterNamesSize`, both keyed by `which`; `bindNumber` decides which of the two runs for a given
// change.
void NamesPanel::bindNamesSize(NumberField *field, NamesText which)
{
    bindNumber(
        field, settings_, [this, which](int v) { document_.setNamesSize(which, v); },
        [this, which](int v) { document_.enterNamesSize(which, v); });
}

QWidget *NamesPanel::buildItems()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The fields are references to the member pointers, so assigning `row.edit` and `row.size` in
    // the loop fills `title_`, `companySize_` and the others directly.
    struct Row {
        QLineEdit *&edit;
        NumberField *&size;
        const char16_t *caption;
        const char16_t *editName;
        const char16_t *tooltip;
        const char16_t *label;
        const char16_t *arrows;
        NamesText which;
    };
    // The array order sets the grid rows: title in row 0, company in row 1, address in row 2.
    const Row rows[] = {
        {title_, titleSize_, u"役職", u"txtYaku", u"役職名を入力してください", u"lblYs", u"UpDown4",
            NamesText::Title},
        {company_, companySize_, u"会社名", u"txtKaisya", u"会社名を入力してください", u"lblKs",
            u"UpDown3", NamesText::Company},
        {address_, addressSize_, u"住所", u"txtJuusyo", u"住所を入力してください", u"lblJs",
            u"UpDown2", NamesText::Address},
    };
    int r = 0;
    for (const Row &row : rows) {
        row.edit = textBox(QString::fromUtf16(row.editName), QString::fromUtf16(row.tooltip));
        row.size = makeNumber(this, QString::fromUtf16(row.label), QString::fromUtf16(row.arrows),
            design::kSizeMin, design::kSizeMax,
            QString::fromUtf16(row.caption) + QStringLiteral("の大きさ"));
        grid->addWidget(makeCaption(this, QString::fromUtf16(row.caption), row.edit), r, 0);
        grid->addWidget(row.edit, r, 1);
        grid->addWidget(row.size, r, 2);
        // Copied out of the row so that the lambda captures the item by value and not through the
        // loop reference.
        const NamesText which = row.which;
        QLineEdit *edit = row.edit;
        connect(edit, &QLineEdit::textEdited, this,
            [this, which](const QString &t) { document_.setNamesText(which, 0, t); });
        bindNamesSize(row.size, which);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *NamesPanel::buildOptions()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);

    auto *posRow = new QHBoxLayout;
    titlePos_ = optionRow(box, posRow,
        {{QStringLiteral("ctlDoptPosV"), QStringLiteral("上")},
            {QStringLiteral("ctlDoptPosH"), QStringLiteral("右")}});
    // Index 1 (右) puts the title beside the names; index 0 (上) puts it above them.
    connect(
        titlePos_, &OptionGroup::chosen, this, [this](int i) { document_.setTitleBeside(i == 1); });
    grid->addWidget(makeCaption(box, QStringLiteral("配置")), 0, 0);
    grid->addLayout(posRow, 0, 1);

    auto *sizeRow = new QHBoxLayout;
    sizeMode_ = optionRow(box, sizeRow,
        {{QStringLiteral("ctlDoptNmSzA"), QStringLiteral("自動")},
            {QStringLiteral("ctlDoptNmSzM"), QStringLiteral("手動")}},
        {QStringLiteral("名前等の大きさを自動的に決めます"),
            QStringLiteral("住所／名前等の大きさを個別に指定します")});
    // Index 0 switches to automatic sizing; any other index calls the manual-size change.
    connect(sizeMode_, &OptionGroup::chosen, this, [this](int i) {
        if (i == 0)
            document_.chooseNamesAutoSize();
        else
            document_.changeNameSizeM();
    });
    grid->addWidget(makeCaption(box, QStringLiteral("大きさ")), 0, 2);
    grid->addLayout(sizeRow, 0, 3);

    auto *centreRow = new QHBoxLayout;
    centring_ = optionRow(box, centreRow,
        {{QStringLiteral("ctlDoptCenterMode_0"), QStringLiteral("全体")},
            {QStringLiteral("ctlDoptCenterMode_1"), QStringLiteral("名前")},
            {QStringLiteral("ctlDoptCenterMode_2"), QStringLiteral("会社")}});
    // The option index goes to the document unchanged as the centre mode: 0 全体, 1 名前, 2 会社.
    // `showDesign` sets the index back from `centerMode`.
    connect(centring_, &OptionGroup::chosen, this, [this](int i) { document_.setCenterMode(i); });
    grid->addWidget(makeCaption(box, QStringLiteral("中心")), 1, 0);
    grid->addLayout(centreRow, 1, 1);

    itemSpacing_ = makeNumber(box, QStringLiteral("lblBBdif"), QStringLiteral("UpDownBBdif"),
        design::kItemSpacingMin, design::kItemSpacingMax,
        QStringLiteral("項目の行間隔を調整します"));
    // A number beyond the range from the keypad is held to it.
    bindNumber(itemSpacing_, settings_, [this](int v) { document_.setItemSpacing(v); });
    grid->addWidget(makeCaption(box, QStringLiteral("間隔")), 1, 2);
    grid->addWidget(itemSpacing_, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    return box;
}

QWidget *NamesPanel::buildNamesTab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    // Each box passes its own index as the name line; the accessible names count from 1, so box 0
    // is 名前1.
    for (int i = 0; i < 6; ++i) {
        names_[size_t(i)] = textBox(QStringLiteral("txtName_%1").arg(i), kNameTip);
        names_[size_t(i)]->setAccessibleName(QStringLiteral("名前%1").arg(i + 1));
        grid->addWidget(names_[size_t(i)], i, 0);
        connect(names_[size_t(i)], &QLineEdit::textEdited, this,
            [this, i](const QString &t) { document_.setNamesText(NamesText::Name, i, t); });
    }
    auto *side = new QVBoxLayout;
    side->setSpacing(4);
    nameSize_ = makeNumber(page, QStringLiteral("lblNamesz"), QStringLiteral("UpDown1"),
        design::kSizeMin, design::kSizeMax, QStringLiteral("名前の大きさ"));
    bindNamesSize(nameSize_, NamesText::Name);
    side->addWidget(makeCaption(page, QStringLiteral("大きさ")));
    side->addWidget(nameSize_);

    spacingOn_ = makeCheck(page, QStringLiteral("chkOvl"), QStringLiteral("行間"),
        QStringLiteral("名前の行間隔を調整します"));
    nameSpacing_ = makeNumber(page, QStringLiteral("lblNP"), QStringLiteral("UpDownNP"),
        design::kNameSpacingMin, design::kNameSpacingMax,
        QStringLiteral("名前の行間隔を調整します"));
    bindNumber(nameSpacing_, settings_, [this](int v) { document_.setNameSpacing(v); });
    // Unchecking "行間" puts the spacing back to 0.
    connect(spacingOn_, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            document_.setNameSpacing(0);
        else if (document_.design().nameSpacing == 0)
            spacingOn_->setChecked(false); // checked only by a spacing
    });
    side->addWidget(spacingOn_);
    side->addWidget(nameSpacing_);
    fitNames_ = makeCheck(page, QStringLiteral("chkFitName"), QStringLiteral("均等"),
        QStringLiteral("名前を均等に割り付けます"));
    connect(fitNames_, &QCheckBox::clicked, this, [this](bool on) { document_.setFitNames(on); });
    side->addWidget(fitNames_);
    side->addStretch(1);
    // The size, spacing and fitting controls form one side column that spans all six name rows.
    grid->addLayout(side, 0, 1, 6, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

QWidget *NamesPanel::buildFuriganaTab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 6; ++i) {
        furigana_[size_t(i)] = textBox(
            QStringLiteral("txtFuri_%1").arg(i), QStringLiteral("ふりがなを入力してください"));
        furigana_[size_t(i)]->setAccessibleName(QStringLiteral("ふりがな%1").arg(i + 1));
        grid->addWidget(furigana_[size_t(i)], i, 0);
        connect(furigana_[size_t(i)], &QLineEdit::textEdited, this,
            [this, i](const QString &t) { document_.setNamesText(NamesText::Furigana, i, t); });
    }
    auto *side = new QVBoxLayout;
    furiSize_ = makeNumber(page, QStringLiteral("lblFurisz"), QStringLiteral("UpDown7"),
        design::kSizeMin, design::kSizeMax, QStringLiteral("ふりがなの大きさ"));
    bindNamesSize(furiSize_, NamesText::Furigana);
    side->addWidget(makeCaption(page, QStringLiteral("大きさ")));
    side->addWidget(furiSize_);
    side->addStretch(1);
    grid->addLayout(side, 0, 1, 6, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

QWidget *NamesPanel::buildFreeTab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = textBox(QStringLiteral("txtFree_%1").arg(i),
            QStringLiteral("フリー文字%1を入力してください").arg(i + 1));
        free_[size_t(i)] = box;
        connect(box, &QLineEdit::textEdited, this,
            [this, i](const QString &t) { document_.setFreeText(i, t); });
        NumberField *size = makeNumber(page, QStringLiteral("lblFree_%1").arg(i),
            QStringLiteral("UpDownFree_%1").arg(i), design::kSizeMin, design::kSizeMax,
            QStringLiteral("フリー文字%1の大きさ").arg(i + 1));
        freeSize_[size_t(i)] = size;
        bindNumber(size, settings_, [this, i](int v) { document_.setFreeSize(i, v); });
        // Each line has its own button group, with id 0 for 縦書 and id 1 for 横書; `idClicked` passes
        // that id to the document as the direction.
        auto *dirs = new QButtonGroup(page);
        auto *dirRow = new QHBoxLayout;
        const QString name = QStringLiteral("optFree%1_").arg(i);
        const QString captions[2] = {QStringLiteral("縦書"), QStringLiteral("横書")};
        for (int d = 0; d < 2; ++d) {
            QRadioButton *r = makeRadio(page, name + QString::number(d), captions[d]);
            freeDir_[size_t(i)][size_t(d)] = r;
            dirs->addButton(r, d);
            dirRow->addWidget(r);
        }
        connect(dirs, &QButtonGroup::idClicked, this,
            [this, i](int d) { document_.setFreeDirection(i, d); });
        grid->addWidget(makeCaption(page, QStringLiteral("フリー%1").arg(i + 1), box), i * 2, 0);
        grid->addWidget(box, i * 2, 1, 1, 2);
        grid->addWidget(size, i * 2 + 1, 1);
        grid->addLayout(dirRow, i * 2 + 1, 2);
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget *NamesPanel::buildFree2Tab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 8; ++i) {
        free2_[size_t(i)] = textBox(QStringLiteral("txtFree2_%1").arg(i),
            QStringLiteral("フリー２の%1行目を入力してください").arg(i + 1));
        // The eight boxes fill two columns of four: box 5 goes to row 5%4 = 1, column 5/4 = 1.
        // This leaves row 4 for the size and directions and row 5 for the stretch.
        grid->addWidget(free2_[size_t(i)], i % 4, i / 4);
        connect(free2_[size_t(i)], &QLineEdit::textEdited, this,
            [this, i](const QString &t) { document_.setFree2Text(i, t); });
    }
    auto *row = new QHBoxLayout;
    free2Size_ = makeNumber(page, QStringLiteral("lblSzFree2"), QStringLiteral("UpDownSzFree2"),
        design::kSizeMin, design::kSizeMax, QStringLiteral("フリー文字の大きさ"));
    bindNumber(free2Size_, settings_, [this](int v) { document_.setFree2Size(v); });
    row->addWidget(makeCaption(page, QStringLiteral("大きさ")));
    row->addWidget(free2Size_);
    auto *dirs = new QButtonGroup(page);
    const QString captions[2] = {QStringLiteral("縦書"), QStringLiteral("横書")};
    for (int d = 0; d < 2; ++d) {
        free2Dir_[size_t(d)] = makeRadio(page, QStringLiteral("optFree2_%1").arg(d), captions[d]);
        dirs->addButton(free2Dir_[size_t(d)], d);
        row->addWidget(free2Dir_[size_t(d)]);
    }
    connect(
        dirs, &QButtonGroup::idClicked, this, [this](int d) { document_.setFree2Direction(d); });
    row->addStretch(1);
    grid->addLayout(row, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return page;
}

// Furigana box i is enabled only while name i has text after trimming, so a name made only of
// spaces leaves its furigana box disabled.
void NamesPanel::enableFurigana()
{
    for (int i = 0; i < 6; ++i) {
        const bool named = !names_[size_t(i)]->text().trimmed().isEmpty();
        furigana_[size_t(i)]->setEnabled(named);
    }
}

// Reacts only when the furigana tab (index 1) is chosen, and not while `showDesign` is filling the
// widgets.
void NamesPanel::tabChosen(int index)
{
    if (index != 1 || showing_)
        return;
    // Furigana only for the names there are; without any name the tab is
    // of no use and the names come back.
    bool anyName = false;
    for (QLineEdit *name : names_)
        anyName = anyName || !name->text().trimmed().isEmpty();
    if (!anyName) {
        tabs_->setCurrentIndex(0);
        return;
    }
    enableFurigana();
}

// Returns 25 boxes in this order: the six names, the six furigana, address, company, title, the
// two free lines and the eight free-2 lines.
QList<QLineEdit *> NamesPanel::textBoxes() const
{
    QList<QLineEdit *> boxes(names_.begin(), names_.end());
    boxes.append(QList<QLineEdit *>(furigana_.begin(), furigana_.end()));
    boxes << address_ << company_ << title_;
    boxes.append(QList<QLineEdit *>(free_.begin(), free_.end()));
    boxes.append(QList<QLineEdit *>(free2_.begin(), free2_.end()));
    return boxes;
}

// Sets `showing_` for the whole fill, so `tabChosen` ignores any tab change made during it. Text
// boxes are written through `setTextKeepingCaret`, so a box that already holds the same text is
// left alone.
void NamesPanel::showDesign()
{
    const design::SheetDesign &d = document_.design();
    showing_ = true;
    setTextKeepingCaret(title_, d.title);
    setTextKeepingCaret(company_, d.company);
    setTextKeepingCaret(address_, d.address);
    titleSize_->setValue(d.titleSize);
    companySize_->setValue(d.companySize);
    addressSize_->setValue(d.addressSize);
    titlePos_->setIndex(d.titleBeside ? 1 : 0);
    sizeMode_->setIndex(d.nameAutoSize ? 0 : 1);
    centring_->setIndex(d.centerMode);
    itemSpacing_->setValue(d.itemSpacing);
    for (int i = 0; i < 6; ++i) {
        setTextKeepingCaret(names_[size_t(i)], d.names[size_t(i)]);
        setTextKeepingCaret(furigana_[size_t(i)], d.furigana[size_t(i)]);
    }
    // The furigana enabling is refreshed here only when the furigana tab is on show; otherwise
    // `tabChosen` refreshes it when that tab is chosen.
    if (tabs_->currentIndex() == 1)
        enableFurigana();
    nameSize_->setValue(d.nameSize);
    furiSize_->setValue(d.furiSize);
    nameSpacing_->setValue(d.nameSpacing);
    spacingOn_->setChecked(d.nameSpacing != 0);
    fitNames_->setChecked(d.fitNames != 0);
    for (int i = 0; i < 2; ++i) {
        setTextKeepingCaret(free_[size_t(i)], d.textFree[size_t(i)]);
        freeSize_[size_t(i)]->setValue(d.sizeFree[size_t(i)]);
        // -1: neither direction is chosen.
        const int dir = d.freeDir[size_t(i)];
        // In an exclusive group, `setChecked(false)` cannot leave every button unchecked.
        // Exclusivity is therefore turned off while both buttons are set, so a direction of -1 can
        // show with neither button checked, and it is turned back on afterwards.
        QButtonGroup *group = freeDir_[size_t(i)][0]->group();
        group->setExclusive(false);
        for (int k = 0; k < 2; ++k)
            freeDir_[size_t(i)][size_t(k)]->setChecked(dir == k);
        group->setExclusive(true);
    }
    for (int i = 0; i < 8; ++i)
        setTextKeepingCaret(free2_[size_t(i)], d.free2Str[size_t(i)]);
    free2Size_->setValue(d.free2Size);
    // Any value other than 1 shows 縦書. In the exclusive group, checking one button unchecks the
    // other.
    free2Dir_[d.free2Dir == 1 ? 1 : 0]->setChecked(true);
    showing_ = false;
}

} // namespace yk::ui
