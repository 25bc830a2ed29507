/*
 * Builds the panel for choosing the paper and the front inscription. The paper section has four
 * recent-paper toggles, a select button and a keep-layout check. The inscription section has four
 * recent-inscription toggles plus "印刷しない", select and new buttons, and an automatic or manual size
 * with a size field. The operator's choices go straight to SheetDocument. showDesign works the
 * other way, filling captions and selections from the shop data and the design.
 */
#include "ui/sheet_choice_panel.h"

#include "ui/form_parts.h"
#include "ui/number_binding.h"
#include "ui/number_field.h"
#include "ui/option_control.h"
#include "ui/option_group.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

// Each group shows four recent entries, with control indices 0 to 3.
constexpr int kRecent = 4;
// "印刷しない" is added after the four recent toggles, so its index equals kRecent.
constexpr int kNoInscription = 4; // index of "印刷しない" in its group

// The name of a section, beside its controls.
QLabel *sectionLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setContentsMargins(6, 6, 2, 0);
    return label;
}

// "\r\n" is replaced first, so a two-character line break becomes one space, not two. For example,
// "a\r\nb" becomes "a b".
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

SheetChoicePanel::SheetChoicePanel(
    sheet::SheetDocument &document, core::SettingsStore *settings, QWidget *parent)
    : QWidget(parent)
    , document_(document)
    , settings_(settings)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // Paper.
    auto *paper = new QFrame(this);
    paper->setObjectName(QStringLiteral("FramePaper"));
    paper->setFrameShape(QFrame::StyledPanel);
    auto *outer = new QHBoxLayout(paper);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(sectionLabel(paper, QStringLiteral("用紙")));
    auto *paperGrid = new QGridLayout;
    outer->addLayout(paperGrid, 1);
    paperGrid->setContentsMargins(4, 2, 4, 4);
    paperGrid->setSpacing(3);
    papers_ = new OptionGroup(this);
    for (int i = 0; i < kRecent; ++i) {
        OptionControl *o = makeToggle(paper, QStringLiteral("ctlDoptPaper_%1").arg(i), QString());
        papers_->add(o);
        paperGrid->addWidget(o, 0, i);
    }
    connect(papers_, &OptionGroup::chosen, this, [this](int i) {
        // A paper choice is ignored while the document reports that a paper change is under way.
        if (document_.paperChangeBusy())
            return;
        document_.chooseRecentPaper(i, keepLayout_->isChecked());
        // Keeping the layout applies to one paper change only, so the check is cleared after each
        // change.
        keepLayout_->setChecked(false);
        showKeepLayout();
    });
    auto *paperRow = new QHBoxLayout;
    selectPaper_ = makeButton(paper, QStringLiteral("cmdSelPaper"), QStringLiteral("選択"),
        QStringLiteral("のし紙を一覧から選択します"));
    connect(selectPaper_, &QPushButton::clicked, this, &SheetChoicePanel::selectPaperClicked);
    keepLayout_ = makeCheck(paper, QStringLiteral("chkZoom"), QStringLiteral("レイアウト固定"),
        QStringLiteral("用紙変更時にレイアウトをそのまま拡大/縮小します"));
    keepLayout_->setAutoFillBackground(true);
    connect(keepLayout_, &QCheckBox::toggled, this, &SheetChoicePanel::showKeepLayout);
    paperRow->addWidget(selectPaper_);
    paperRow->addWidget(keepLayout_);
    paperRow->addStretch(1);
    paperGrid->addLayout(paperRow, 1, 0, 1, kRecent);
    layout->addWidget(paper);

    // Front inscription.
    auto *omote = new QFrame(this);
    omote->setObjectName(QStringLiteral("FrameOmote"));
    omote->setFrameShape(QFrame::StyledPanel);
    auto *omoteOuter = new QHBoxLayout(omote);
    omoteOuter->setContentsMargins(0, 0, 0, 0);
    omoteOuter->addWidget(sectionLabel(omote, QStringLiteral("表書")));
    auto *omoteGrid = new QGridLayout;
    omoteOuter->addLayout(omoteGrid, 1);
    omoteGrid->setContentsMargins(4, 2, 4, 4);
    omoteGrid->setSpacing(3);
    inscriptions_ = new OptionGroup(this);
    for (int i = 0; i < kRecent; ++i) {
        OptionControl *o = makeToggle(omote, QStringLiteral("ctlDoptOmote_%1").arg(i), QString());
        inscriptions_->add(o);
        omoteGrid->addWidget(o, 0, i);
    }
    OptionControl *none
        = makeOption(omote, QStringLiteral("ctlDoptNoOmote"), QStringLiteral("印刷しない"));
    inscriptions_->add(none);
    connect(inscriptions_, &OptionGroup::chosen, this, [this](int i) {
        // Index 4 means no front inscription. Indices 0 to 3 pick a recent inscription.
        if (i == kNoInscription)
            document_.chooseNoInscription();
        else
            document_.chooseRecentInscription(i);
    });

    omoteGrid->addWidget(none, 0, kRecent);
    auto *omoteRow = new QHBoxLayout;
    selectOmote_ = makeButton(omote, QStringLiteral("cmdOmoteSel"), QStringLiteral("選択"),
        QStringLiteral("表書を一覧から選択します"));
    newOmote_ = makeButton(omote, QStringLiteral("cmdOmoteEnt"), QStringLiteral("新規"),
        QStringLiteral("表書を直接入力します"));
    connect(
        selectOmote_, &QPushButton::clicked, this, [this] { emit selectInscriptionClicked(0); });
    connect(newOmote_, &QPushButton::clicked, this, [this] { emit selectInscriptionClicked(1); });
    omoteRow->addWidget(selectOmote_);
    omoteRow->addWidget(newOmote_);
    omoteRow->addStretch(1);
    omoteGrid->addLayout(omoteRow, 1, 0, 1, kRecent + 1);

    // The size controls share the button row and come after its stretch, so they sit at its right
    // end.
    auto *sizeRow = omoteRow;
    omoteSizeMode_ = new OptionGroup(this);
    OptionControl *automatic
        = makeOption(omote, QStringLiteral("ctlDoptOmoSzA"), QStringLiteral("自動"));
    OptionControl *manual
        = makeOption(omote, QStringLiteral("ctlDoptOmoSzM"), QStringLiteral("手動"));
    omoteSizeMode_->add(automatic);
    omoteSizeMode_->add(manual);
    connect(omoteSizeMode_, &OptionGroup::chosen, this, [this](int i) {
        // Automatic goes through the document. Manual only clears the flag on the design and
        // leaves the size unchanged.
        if (i == 0)
            document_.chooseOmoteAutoSize();
        else
            document_.editDesign().omoteAutoSize = false;
    });
    omoteSize_ = makeNumber(omote, QStringLiteral("lblOms"), QStringLiteral("UpDownOms"),
        design::kSizeMin, design::kSizeMax, QStringLiteral("表書の大きさ"));
    // A typed number outside 1..300 becomes the size rule's stand-in 151.
    bindNumber(omoteSize_, settings_, [this](int v) { document_.setOmoteSize(v); });
    sizeRow->addWidget(automatic);
    sizeRow->addWidget(manual);
    sizeRow->addWidget(omoteSize_);
    layout->addWidget(omote);
    // Sets the check's initial colours to match its unchecked state.
    showKeepLayout();
}

void SheetChoicePanel::showKeepLayout()
{
    // Checked, it stands out in light yellow: the next paper change keeps
    // the layout in proportion.
    QPalette p = keepLayout_->palette();
    // Unchecked, the check takes the panel's own colours, so it follows the desktop palette.
    p.setColor(QPalette::Window,
        keepLayout_->isChecked() ? QColor(255, 255, 128) : palette().color(QPalette::Window));
    p.setColor(QPalette::WindowText,
        keepLayout_->isChecked() ? QColor(Qt::black) : palette().color(QPalette::WindowText));
    keepLayout_->setPalette(p);
}

void SheetChoicePanel::showDesign()
{
    const sheet::ShopData &data = document_.data();
    const design::SheetDesign &d = document_.design();
    for (int i = 0; i < kRecent; ++i) {
        // Indexing up to kRecent is within range because the constructor adds at least kRecent
        // controls to each group.
        auto *paper = papers_->controls()[i];
        paper->setCaption(data.recentPapers.caption(i));
        auto *omote = inscriptions_->controls()[i];
        omote->setCaption(oneLine(data.recentInscriptions.at(i)));
    }
    papers_->setIndex(d.paperSlot);
    // When the design has no front inscription, "印刷しない" is selected whatever omoteSlot holds.
    inscriptions_->setIndex(d.hasOmote ? d.omoteSlot : kNoInscription);
    // Index 0 is automatic and 1 is manual, matching the order the options were added.
    omoteSizeMode_->setIndex(d.omoteAutoSize ? 0 : 1);
    omoteSize_->setValue(d.omoteSize);
}

} // namespace yk::ui
