/*
 * Shows the phrase list and the external characters in one dialog, with one button switching
 * between their two pages of cells, and leaves the text to paste in result_. Every change of view
 * or page goes through draw(), which fills the current page's cells from page_ and selected_ and
 * then sets the paging and edit buttons. selected_ is an absolute index over all pages, not a cell
 * number. Edits to the phrases set changed_, and done() then writes the list to path_ however the
 * dialog closes. In the character view a position becomes a 16-bit code counted from the first
 * code of the checked group.
 */
#include "ui/phrase_dictionary_dialog.h"

#include "platform/code_page.h"
#include "platform/external_characters.h"
#include "sheet/shop_data.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/glyph_cell.h"
#include "ui/modal_run.h"
#include "ui/phrase_entry_dialog.h"
#include "ui/slot_cell.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace yk::ui {

namespace {

// One page of phrases is two columns of ten, so the ten pages that lastPage() allows cover slots 0
// to 199.
constexpr int kPhraseCells = 20;
// One page of characters is eight by eight; the three pages that lastPage() allows cover 192
// positions past a group's first code.
constexpr int kCharacterCells = 64;
// The shop's own font (EUDC.TTE) starts at the first code of the area.
constexpr unsigned kOwnFontFirstCode = 0xF040;

// A code is shown only when its low byte is at most FC and is not 7F; e.g. the last cell of the
// own font's first page, F040 + 63 = F07F, stays hidden.
bool isCharacterCode(unsigned code)
{
    const unsigned low = code & 0xFF;
    return low != 0x7F && low <= 0xFC;
}

} // namespace

PhraseDictionaryDialog::PhraseDictionaryDialog(catalog::PhraseList &phrases, const QString &path,
    const core::AppSettings &appSettings, core::Messages &messages, core::SettingsStore *settings,
    QWidget *parent)
    : QDialog(parent)
    , phrases_(phrases)
    , path_(path)
    , messages_(messages)
    , settings_(settings)
{
    setObjectName(QStringLiteral("frmDic"));
    setWindowTitle(QStringLiteral("固定語句辞書"));
    setModal(true);
    // Each configured font becomes a group with its first code cut to 16 bits; the shop's own font
    // comes last with an empty face, which the caption below recognises.
    for (const core::GaijiFont &g : appSettings.gaijiFonts)
        groups_.append({g.faceName, unsigned(g.firstCode) & 0xFFFF});
    groups_.append({QString(), kOwnFontFirstCode});

    // Phrases: two columns of ten.
    phrasePage_ = new QWidget(this);
    auto *phraseGrid = new QGridLayout(phrasePage_);
    phraseGrid->setContentsMargins(0, 0, 0, 0);
    phraseGrid->setSpacing(4);
    // Each phrase cell is at least as wide as nine copies of one character in the dialog font.
    const int cellWidth = fontMetrics().horizontalAdvance(QString(9, QChar(0x6F22)));
    for (int i = 0; i < kPhraseCells; ++i) {
        auto *cell = new SlotCell(phrasePage_);
        cell->setObjectName(QStringLiteral("lblTango_%1").arg(i));
        cell->setMinimumWidth(cellWidth);
        cell->setLarge(true);
        connect(cell, &SlotCell::clicked, this, [this, i] { selectPhrase(i); });
        connect(cell, &SlotCell::doubleClicked, this, &PhraseDictionaryDialog::choose);
        // Column-major: cells 0 to 9 fill the left column and 10 to 19 the right, so phrase n is
        // cell n % 20 of page n / 20.
        phraseGrid->addWidget(cell, i % 10, i / 10);
        phraseCells_ << cell;
    }

    // External characters: eight by eight, and the chosen one large.
    characterPage_ = new QWidget(this);
    auto *characterRow = new QHBoxLayout(characterPage_);
    characterRow->setContentsMargins(0, 0, 0, 0);
    auto *characterGrid = new QGridLayout;
    characterGrid->setSpacing(2);
    for (int i = 0; i < kCharacterCells; ++i) {
        auto *cell = new GlyphCell(characterPage_);
        cell->setObjectName(QStringLiteral("lblGaiji_%1").arg(i));
        connect(cell, &GlyphCell::clicked, this, [this, i] { selectCharacter(i); });
        connect(cell, &GlyphCell::doubleClicked, this, &PhraseDictionaryDialog::choose);
        // Row-major, eight to a row, in code order.
        characterGrid->addWidget(cell, i / 8, i % 8);
        characterCells_ << cell;
    }
    characterRow->addLayout(characterGrid, 1);
    auto *previewColumn = new QVBoxLayout;
    preview_ = new GlyphCell(characterPage_);
    preview_->setObjectName(QStringLiteral("lblPreview"));
    // The enlarged character is a square six text lines high.
    preview_->setFixedSize(fontMetrics().height() * 6, fontMetrics().height() * 6);
    code_ = new QLabel(characterPage_);
    code_->setObjectName(QStringLiteral("lblCode"));
    code_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    code_->setWordWrap(true);
    previewColumn->addWidget(preview_);
    previewColumn->addWidget(code_);
    previewColumn->addStretch(1);
    characterRow->addLayout(previewColumn);

    previous_ = makeButton(this, QStringLiteral("cmdRev"), QStringLiteral("前ページ"));
    next_ = makeButton(this, QStringLiteral("cmdNext"), QStringLiteral("次ページ"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("10頁")) + 12);
    switch_ = makeButton(this, QStringLiteral("cmdGaiji"), QStringLiteral("外字"));
    QPushButton *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"),
        QStringLiteral("選んだ語句を貼り付けます"));
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("取消"),
        QStringLiteral("何もせず戻ります"));
    ok->setDefault(true);
    // showPage ignores a page outside 0..lastPage(), so these buttons need no bounds of their own.
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    // setMode clears the selection and pulls the page back into the new view's range.
    connect(switch_, &QPushButton::clicked, this, [this] { setMode(mode_ == Phrases ? 1 : 0); });
    connect(ok, &QPushButton::clicked, this, &PhraseDictionaryDialog::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    phraseFrame_ = new QFrame(this);
    phraseFrame_->setObjectName(QStringLiteral("FrameDic"));
    auto *edits = new QHBoxLayout(phraseFrame_);
    edits->setContentsMargins(0, 0, 0, 0);
    new_ = makeButton(phraseFrame_, QStringLiteral("cmdNew"), QStringLiteral("新規"),
        QStringLiteral("新たな語句を登録します"));
    change_ = makeButton(phraseFrame_, QStringLiteral("cmdReg"), QStringLiteral("変更"),
        QStringLiteral("指定語句を変更します"));
    insert_ = makeButton(phraseFrame_, QStringLiteral("cmdIns"), QStringLiteral("挿入"),
        QStringLiteral("後ろへ１つずらします"));
    delete_ = makeButton(phraseFrame_, QStringLiteral("cmdDel"), QStringLiteral("削除"),
        QStringLiteral("前へ１つ詰めます"));
    for (QPushButton *b : {new_, change_, insert_, delete_})
        edits->addWidget(b);
    connect(new_, &QPushButton::clicked, this, &PhraseDictionaryDialog::registerNew);
    connect(change_, &QPushButton::clicked, this, &PhraseDictionaryDialog::change);
    connect(insert_, &QPushButton::clicked, this, &PhraseDictionaryDialog::insert);
    connect(delete_, &QPushButton::clicked, this, &PhraseDictionaryDialog::remove);

    groupFrame_ = new QFrame(this);
    groupFrame_->setObjectName(QStringLiteral("FrameGaiji"));
    auto *groupRow = new QHBoxLayout(groupFrame_);
    groupRow->setContentsMargins(0, 0, 0, 0);
    for (int g = 0; g < groups_.size(); ++g) {
        const QString caption
            = groups_[g].face.isEmpty() ? QStringLiteral("登録外字 (EUDC.TTE)") : groups_[g].face;
        // Each option's tooltip shows its group's first code in upper-case hexadecimal.
        QRadioButton *option = makeRadio(groupFrame_, QStringLiteral("optGaijiGrp_%1").arg(g),
            caption, QStringLiteral("開始コード %1").arg(groups_[g].firstCode, 0, 16).toUpper());
        // Only the option turning on redraws, so one change of group draws once rather than also
        // for the option turning off.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                draw();
                showPreview();
            }
        });
        groupRow->addWidget(option);
        groupOptions_ << option;
    }
    groupRow->addStretch(1);

    auto *paging = new QHBoxLayout;
    paging->addWidget(switch_);
    paging->addStretch(1);
    paging->addWidget(previous_);
    paging->addWidget(pageLabel_);
    paging->addWidget(next_);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(phraseFrame_);
    bottom->addWidget(groupFrame_);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(paging);
    layout->addWidget(phrasePage_, 1);
    layout->addWidget(characterPage_, 1);
    layout->addLayout(bottom);

    // Starting in the phrase view also draws the first page and sets the buttons.
    setMode(Phrases);
    nameControlsForAccessibility(this);
}

unsigned PhraseDictionaryDialog::codeAt(int position) const
{
    // The last checked option wins, and with none checked the first group is used; e.g. a group
    // starting at F040 and position 70 give F086.
    int group = 0;
    for (int g = 0; g < groupOptions_.size(); ++g)
        if (groupOptions_[g]->isChecked())
            group = g;
    // The mask keeps the sum within 16 bits.
    return (groups_.value(group).firstCode + unsigned(position)) & 0xFFFF;
}

void PhraseDictionaryDialog::setMode(int mode)
{
    // Any value other than ExternalCharacters opens the phrase view.
    mode_ = mode == ExternalCharacters ? ExternalCharacters : Phrases;
    const bool characters = mode_ == ExternalCharacters;
    phraseFrame_->setVisible(!characters);
    groupFrame_->setVisible(characters);
    phrasePage_->setVisible(!characters);
    characterPage_->setVisible(characters);
    // A selection of the other view means nothing here, and its page may
    // lie beyond this view's last one.
    selected_ = -1;
    // E.g. leaving the phrases on page 7 opens the characters on page 2, their last.
    page_ = std::min(page_, lastPage());
    switch_->setText(characters ? QStringLiteral("固定語句") : QStringLiteral("外字"));
    renewGivenAccessibleName(switch_, switch_->text());
    if (characters) {
        // Blocked so the toggled handler does not draw here; the draw below covers it. The other
        // options turn off through the radio buttons' exclusivity within their frame.
        const QSignalBlocker block(groupOptions_[0]);
        groupOptions_[0]->setChecked(true);
    }
    draw();
    showPreview();
}

void PhraseDictionaryDialog::showPage(int page)
{
    // Out-of-range pages are ignored rather than clamped.
    if (page < 0 || page > lastPage())
        return;
    page_ = page;
    draw();
}

void PhraseDictionaryDialog::draw()
{
    if (mode_ == Phrases)
        drawPhrases();
    else
        drawCharacters();
    // The paging buttons follow the current view's last page.
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ < lastPage());
    pageLabel_->setText(QString::number(page_ + 1) + QStringLiteral("頁"));
    updateButtons();
}

void PhraseDictionaryDialog::drawPhrases()
{
    for (int i = 0; i < kPhraseCells; ++i) {
        // n runs over the whole list, so a cell is marked only when the absolute selection falls
        // on the page shown.
        const int n = page_ * kPhraseCells + i;
        phraseCells_[i]->setSlotText(phrases_.at(n));
        phraseCells_[i]->setSelected(n == selected_);
    }
}

void PhraseDictionaryDialog::drawCharacters()
{
    // The same rule as codeAt: the face of the last checked option draws every cell.
    int group = 0;
    for (int g = 0; g < groupOptions_.size(); ++g)
        if (groupOptions_[g]->isChecked())
            group = g;
    for (int i = 0; i < kCharacterCells; ++i) {
        const int position = page_ * kCharacterCells + i;
        const unsigned code = codeAt(position);
        GlyphCell *cell = characterCells_[i];
        cell->setVisible(isCharacterCode(code));
        // A code with no character gives 0; the cell then shows nothing, while its tooltip still
        // gives the code.
        const char32_t ch = platform::userDefinedChar(code);
        cell->setCharacter(ch ? QString::fromUcs4(&ch, 1) : QString(), groups_[group].face);
        cell->setSelected(position == selected_);
        cell->setToolTip(QString::number(code, 16).toUpper());
    }
}

void PhraseDictionaryDialog::updateButtons()
{
    // A selection counts only in the phrase view and only on the page shown; one left on another
    // page disables the edits.
    const bool onPage = mode_ == Phrases && selected_ >= 0 && selected_ / kPhraseCells == page_;
    const bool blank = onPage && phrases_.isBlank(selected_);
    // "新規" is offered when nothing on this page is selected or the selected slot is blank; "変更"
    // only for a slot holding text; "挿入" and "削除" for any selected slot.
    new_->setEnabled(!onPage || blank);
    change_->setEnabled(onPage && !blank);
    delete_->setEnabled(onPage);
    insert_->setEnabled(onPage);
}

void PhraseDictionaryDialog::selectPhrase(int cell)
{
    // The cells are re-marked directly instead of through draw(), so no phrase text is read again.
    selected_ = page_ * kPhraseCells + cell;
    for (int i = 0; i < kPhraseCells; ++i)
        phraseCells_[i]->setSelected(i == cell);
    updateButtons();
}

void PhraseDictionaryDialog::selectCharacter(int cell)
{
    const int position = page_ * kCharacterCells + cell;
    // A second click on the selected character does nothing, since the preview already shows it.
    if (position == selected_)
        return;
    selected_ = position;
    for (int i = 0; i < kCharacterCells; ++i)
        characterCells_[i]->setSelected(i == cell);
    showPreview();
}

void PhraseDictionaryDialog::showPreview()
{
    // Outside the character view, or with nothing selected, the preview and the code line are
    // emptied.
    if (mode_ != ExternalCharacters || selected_ < 0) {
        preview_->setCharacter(QString(), QString());
        code_->clear();
        return;
    }
    const unsigned code = codeAt(selected_);
    const char32_t ch = platform::userDefinedChar(code);
    int group = 0;
    for (int g = 0; g < groupOptions_.size(); ++g)
        if (groupOptions_[g]->isChecked())
            group = g;
    preview_->setCharacter(ch ? QString::fromUcs4(&ch, 1) : QString(), groups_[group].face);
    QString text = QString::number(code, 16).toUpper();
    // A second line names what the character stands for when the external-character font's table
    // has an entry for it.
    const QString standsFor = platform::externalCharacterFont().standsFor.value(ch);
    if (!standsFor.isEmpty())
        text += QStringLiteral("\n") + standsFor;
    code_->setText(text);
}

void PhraseDictionaryDialog::choose()
{
    if (mode_ == ExternalCharacters) {
        // A position whose code has no character cannot be pasted, and the dialog stays open.
        const char32_t ch = selected_ >= 0 ? platform::userDefinedChar(codeAt(selected_)) : 0;
        if (!ch)
            return;
        result_ = QString::fromUcs4(&ch, 1);
        accept();
        return;
    }
    // A selected slot with text is pasted; otherwise, e.g. after a double-click on a blank cell,
    // the operator is asked for a new phrase.
    if (selected_ >= 0 && !phrases_.at(selected_).isEmpty()) {
        result_ = phrases_.at(selected_);
        accept();
        return;
    }
    registerNew();
}

void PhraseDictionaryDialog::registerNew()
{
    // The selected phrase only when it is blank: a selection on another
    // page may hold a phrase that must not be overwritten.
    int target = selected_ >= 0 && phrases_.isBlank(selected_) ? selected_ : phrases_.firstBlank();
    // A negative target means no blank slot was found, so the list is full.
    if (target < 0) {
        messages_.tell(QStringLiteral("いっぱいです。登録できません。"),
            QStringLiteral("固定語句登録"), core::MessageIcon::Warning);
        return;
    }
    // The entry box opens empty for a new phrase.
    const std::optional<QString> text
        = askPhrase(this, QString(), settings_, QString(), palette().color(QPalette::Window));
    if (!text)
        return;
    phrases_.set(target, *text);
    changed_ = true;
    // The page jumps to the new phrase, e.g. slot 45 opens page 2 with cell 5 selected; draw()
    // runs first so that selectPhrase marks a cell of that page.
    page_ = target / kPhraseCells;
    draw();
    selectPhrase(target % kPhraseCells);
}

void PhraseDictionaryDialog::change()
{
    if (selected_ < 0)
        return;
    // The selection may lie on another page; the change still goes to that slot, and the page
    // shown is redrawn.
    const std::optional<QString> text = askPhrase(
        this, phrases_.at(selected_), settings_, QString(), palette().color(QPalette::Window));
    if (!text)
        return;
    phrases_.set(selected_, *text);
    changed_ = true;
    draw();
}

bool PhraseDictionaryDialog::ask(const QString &text)
{
    return messages_.show(text, QStringLiteral("削除確認"), core::MessageIcon::Question,
               core::MessageButtons::YesNo)
        == core::MessageAnswer::Yes;
}

void PhraseDictionaryDialog::remove()
{
    if (selected_ < 0)
        return;
    // A blank slot is removed without a question.
    if (!phrases_.isBlank(selected_)
        && !ask(QStringLiteral("固定語句「") + phrases_.at(selected_)
            + QStringLiteral("」を削除します。")))
        return;
    phrases_.removeAt(selected_);
    changed_ = true;
    draw();
}

void PhraseDictionaryDialog::insert()
{
    if (selected_ < 0)
        return;
    const int last = catalog::PhraseList::kPhrases - 1;
    // The question is asked only when the last slot holds text, and the message names that phrase.
    if (!phrases_.isBlank(last)
        && !ask(QStringLiteral("挿入すると固定語句「") + phrases_.at(last)
            + QStringLiteral("」が削除されます。")))
        return;
    phrases_.insertAt(selected_);
    changed_ = true;
    draw();
}

void PhraseDictionaryDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageUp)
        showPage(page_ - 1);
    else if (event->key() == Qt::Key_PageDown)
        showPage(page_ + 1);
    else
        QDialog::keyPressEvent(event);
}

void PhraseDictionaryDialog::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units and scrolling up goes back; e.g. on page 3 a delta of +240 goes to
    // page 1. A larger flick is clamped to the first or last page, and a delta under one notch
    // moves nothing.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        showPage(std::clamp(page_ - steps, 0, lastPage()));
    // Accepted in every case, so the wheel never reaches the parent.
    event->accept();
}

void PhraseDictionaryDialog::done(int r)
{
    // Any close other than accept empties the result, so a cancelled dialog pastes nothing.
    if (r != Accepted)
        result_.clear();
    if (changed_) {
        // Cleared before saving, so a second done() on the same dialog writes nothing again; a
        // failed write is reported and the dialog closes anyway.
        changed_ = false;
        QString error;
        if (!phrases_.save(path_, &error))
            sheet::tellWriteFailed(messages_, catalog::PhraseList::kFileName, error);
    }
    QDialog::done(r);
}

QString pickPhrase(QWidget *parent, catalog::PhraseList &phrases, const QString &path,
    const core::AppSettings &appSettings, core::Messages &messages, core::SettingsStore *settings)
{
    PhraseDictionaryDialog dialog(phrases, path, appSettings, messages, settings, parent);
    // Opened at the placement kept under "KDIC", and in the phrase view the constructor sets.
    execPlaced(dialog, settings, QStringLiteral("KDIC"));
    return dialog.result();
}

} // namespace yk::ui
