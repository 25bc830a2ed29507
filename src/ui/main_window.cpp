/*
 * Builds the main window around a SheetDocument: a preview on the left and a scrolling column on
 * the right holding the sheet choice, four tabbed panels, the print and command buttons and a
 * hidden strip of parts. The constructor builds everything, fills it from the document with
 * showDesign(), then hands the window to the wire*Commands functions, which connect the buttons.
 * The document's changed signal comes back through documentChanged(), which refills the controls
 * or only refreshes the status-line warnings. Closing only hides the window, and hidden() is
 * emitted when it really disappears.
 */
#include "ui/main_window.h"

#include "design/sheet_design.h"
#include "platform/code_page.h"
#include "platform/shell_folders.h"
#include "print/printer_list.h"
#include "render/off_paper_elements.h"
#include "sheet/picture_files.h"
#include "sheet/sheet_document.h"
#include "ui/about_dialog.h"
#include "ui/accessible_names.h"
#include "ui/batch_commands.h"
#include "ui/catalog_commands.h"
#include "ui/form_parts.h"
#include "ui/history_commands.h"
#include "ui/names_panel.h"
#include "ui/number_binding.h"
#include "ui/number_field.h"
#include "ui/number_pad.h"
#include "ui/option_control.h"
#include "ui/paper_commands.h"
#include "ui/pattern_commands.h"
#include "ui/picture_panels.h"
#include "ui/preview_widget.h"
#include "ui/print_commands.h"
#include "ui/sheet_choice_panel.h"
#include "ui/sheet_commands.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

const QString kTitle = QStringLiteral("deruzuruv「ゆいかざ」");

// The tooltip of a command with its shortcut, as the desktop writes it.
QString withShortcut(const QString &tip, const QKeySequence &keys)
{
    // The shortcut is written in the platform's own notation, e.g. "のし紙を印刷します (Ctrl+P)" on
    // Windows.
    return QStringLiteral("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText));
}

} // namespace

MainWindow::MainWindow(
    sheet::SheetDocument *document, core::SettingsStore *settings, QWidget *parent)
    : QMainWindow(parent)
    , document_(document)
    , settings_(settings)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kTitle);
    setMinimumSize(800, 560);
    // Without a document the window is an empty frame: no panels are built, and the methods that
    // check document_, panels_ or names_ do nothing.
    if (!document_) {
        setCentralWidget(new QWidget(this));
        resize(800, 600);
        return;
    }

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    preview_ = new PreviewWidget(*document_, central);
    // Stretch 3 against the column's 2 gives the preview three fifths of any spare width.
    layout->addWidget(preview_, 3);
    // The column scrolls when the screen is too low for all of it (800 ×
    // 600); the preview keeps at least three fifths of the width.
    auto *scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("controlColumn"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget *column = buildColumn(scroll);
    scroll->setWidget(column);
    // Never narrower than its controls: on a small screen the preview gives
    // way rather than a control being cut.
    scroll->setMinimumWidth(
        column->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    // The column never takes more than 440 pixels; the rest goes to the preview.
    scroll->setMaximumWidth(440);
    layout->addWidget(scroll, 2);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("statusLine"));
    statusBar()->setSizeGripEnabled(false);
    // As large as the screen allows, up to the size the controls want.
    QSize size(1280, 800);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);

    // The Changes flags are passed on as an int to documentChanged().
    connect(document_, &sheet::SheetDocument::changed, this,
        [this](sheet::SheetDocument::Changes what) { documentChanged(int(what)); });
    // The controls are filled from the document before the command functions connect to them.
    showDesign();
    wireBatchCommands(*this, *document_, settings_);
    wirePaperAndPictureCommands(*this, *document_, settings_);
    wirePatternCommands(*this, *document_, settings_);
    wireCatalogCommands(*this, *document_, settings_);
    // The printing commands need the settings themselves, so without a store they stay unwired.
    if (settings_)
        wirePrintCommands(*this, *document_, *settings_);
    wireSheetCommands(*this, *document_, settings_);
    wireHistoryCommands(*this, *document_, settings_);
    // Checks the 文字の入力 tab, the first panel.
    setActivePanel(0);
    nameControlsForAccessibility(this);
}

MainWindow::~MainWindow() = default;

QWidget *MainWindow::buildColumn(QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(6);
    choice_ = new SheetChoicePanel(*document_, settings_, column);
    layout->addWidget(choice_);
    layout->addWidget(buildPanelTabs(column), 1);
    layout->addWidget(buildCommands(column));
    // The hidden parts are still built, so showDesign() and the commands can reach them.
    layout->addWidget(buildHiddenParts(column));
    return column;
}

// The side inscription's controls and the printer list are never shown: the
// side inscription is still drawn and printed from the design, and the list
// still holds the slot the printer comes from.
QWidget *MainWindow::buildHiddenParts(QWidget *parent)
{
    auto *hidden = new QWidget(parent);
    auto *layout = new QHBoxLayout(hidden);
    auto *soe = new QWidget(hidden);
    soe->setObjectName(QStringLiteral("FrameSoe"));
    auto *soeRow = new QHBoxLayout(soe);
    soeRow->addWidget(makeButton(soe, QStringLiteral("cmdSoe"), QStringLiteral("選択")));
    soeRow->addWidget(makeButton(soe, QStringLiteral("cmdSoeNew"), QStringLiteral("新規")));
    soeRow->addWidget(makeOption(soe, QStringLiteral("ctlDoptSoeSzA"), QStringLiteral("自動")));
    soeRow->addWidget(makeOption(soe, QStringLiteral("ctlDoptSoeSzM"), QStringLiteral("手動")));
    soeSize_ = makeNumber(soe, QStringLiteral("lblSoeSz"), QStringLiteral("UpDownSoeSz"),
        design::kSizeMin, design::kSizeMax, QStringLiteral("添書の大きさ"));
    // A step of the hidden side-inscription size goes straight to the document.
    connect(soeSize_, &NumberField::stepped, this, [this](int v) { document_->setSoeSize(v); });
    soeRow->addWidget(soeSize_);
    layout->addWidget(soe);
    layout->addWidget(new QLabel(QStringLiteral("プリンタ"), hidden));
    printerList_ = new QComboBox(hidden);
    printerList_->setObjectName(QStringLiteral("cboPrinter"));
    printerList_->setAccessibleName(QStringLiteral("プリンタ"));
    // activated fires only on a user's choice, so refilling the list in showDesign() selects no
    // printer entry.
    connect(printerList_, &QComboBox::activated, this,
        [this](int index) { document_->selectPrinterEntry(index); });
    layout->addWidget(printerList_);
    hidden->hide();
    return hidden;
}

QWidget *MainWindow::buildPanelTabs(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Four labels acting as the tabs of the panels.
    auto *strip = new QHBoxLayout;
    strip->setSpacing(2);
    auto *tabs = new QButtonGroup(box);
    const struct {
        const char *name;
        const char16_t *caption;
    } labels[] = {{"lblMain", u"文字の入力"}, {"lblBkg", u"画像"}, {"lblMizu", u"水引"},
        {"lblPhoto", u"写真"}};
    // Each tool button's id in the group is its panel index, which idClicked passes to
    // setActivePanel().
    for (int i = 0; i < 4; ++i) {
        auto *tab = new QToolButton(box);
        tab->setObjectName(QString::fromLatin1(labels[i].name));
        tab->setText(QString::fromUtf16(labels[i].caption));
        tab->setAccessibleName(tab->text());
        tab->setCheckable(true);
        tab->setAutoRaise(true);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The minimum width fits the caption plus padding, so the expanding tabs never cut their
        // text.
        tab->setMinimumWidth(tab->fontMetrics().horizontalAdvance(tab->text()) + 14);
        tab->setStyleSheet(QStringLiteral(
            "QToolButton { padding: 4px 6px; border: 1px solid palette(mid);"
            " border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px; }"
            "QToolButton:checked { background: palette(base); font-weight: bold; }"));
        tabs->addButton(tab, i);
        panelTabs_ << tab;
        strip->addWidget(tab);
    }
    connect(tabs, &QButtonGroup::idClicked, this, &MainWindow::setActivePanel);
    layout->addLayout(strip);

    panels_ = new QStackedWidget(box);
    panels_->setObjectName(QStringLiteral("panels"));
    panels_->setFrameShape(QFrame::StyledPanel);
    names_ = new NamesPanel(*document_, settings_, panels_);
    pictures_ = new PicturePanels(*document_, settings_, panels_);
    // The order of adding sets the panel index the tabs use, 0 to 3 as noted.
    panels_->addWidget(names_); // 0 文字の入力
    panels_->addWidget(pictures_->backgroundPanel()); // 1 画像
    panels_->addWidget(pictures_->mizuhikiPanel()); // 2 水引
    panels_->addWidget(pictures_->photoPanel()); // 3 写真
    connect(names_, &NamesPanel::textBoxFocused, this,
        [this](QLineEdit *box) { focusedTextBox_ = box; });
    layout->addWidget(panels_, 1);
    return box;
}

QWidget *MainWindow::buildCommands(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);

    auto *copiesRow = new QHBoxLayout;
    copies_ = makeNumber(box, QStringLiteral("lblCnt"), QStringLiteral("UpDown6"),
        design::kCopiesMin, design::kCopiesMax, QStringLiteral("同一内容で印刷する枚数"));
    // A typed count is held to 1..99.
    bindNumber(copies_, settings_, [this](int v) { document_->setCopies(v); });
    copiesRow->addWidget(makeCaption(box, QStringLiteral("印刷")));
    copiesRow->addWidget(makeCaption(box, QStringLiteral("枚数"), copies_->label()));
    copiesRow->addWidget(copies_);
    copiesRow->addStretch(1);
    grid->addLayout(copiesRow, 0, 0, 1, 4);

    const QKeySequence printKeys(QStringLiteral("Ctrl+P"));
    const QKeySequence lightKeys(QStringLiteral("Ctrl+Shift+P"));
    const QKeySequence endKeys(QStringLiteral("Ctrl+Q"));
    QPushButton *print = makeButton(box, QStringLiteral("cmdPrint"), QStringLiteral("印刷"),
        withShortcut(QStringLiteral("のし紙を印刷します"), printKeys));
    print->setDefault(true);
    // Five quarters of the usual height, e.g. 24 pixels become 30.
    print->setMinimumHeight(print->sizeHint().height() * 5 / 4);
    QFont big = print->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    print->setFont(big);
    QPalette accent = print->palette();
    // The highlight colours set 印刷 apart from the other commands.
    accent.setColor(QPalette::Button, accent.color(QPalette::Highlight));
    accent.setColor(QPalette::ButtonText, accent.color(QPalette::HighlightedText));
    print->setPalette(accent);
    grid->addWidget(print, 1, 0, 1, 4);

    const struct {
        const char *name;
        const char16_t *caption;
        const char16_t *tip;
    } commands[] = {
        {"cmdUsu", u"薄墨印刷", u"薄墨で印刷します"},
        {"cmdFont", u"文字書体", u"文字の書体と色を選びます"},
        {"cmdDic", u"辞書", u"定型文を入力します"},
        {"cmdDel", u"文字消去", u"文字を消去します（もう一度押すと元に戻します）"},
        {"cmdPosInit", u"全消去", u"文字・画像をすべて消去します"},
        {"cmdPattern", u"パターン", u"パターンを登録・呼び出します"},
        {"cmdMent", u"メンテナンス", u"システムの設定をします"},
        {"cmdCardPrint", u"カード", u"カード印刷プログラムを起動します"},
    };
    int at = 0;
    for (const auto &c : commands) {
        QString tip = QString::fromUtf16(c.tip);
        // Only 薄墨印刷 has a shortcut, so only its tip names one.
        if (QLatin1String(c.name) == QLatin1String("cmdUsu"))
            tip = withShortcut(tip, lightKeys);
        QPushButton *b
            = makeButton(box, QString::fromLatin1(c.name), QString::fromUtf16(c.caption), tip);
        // Four to a row under 印刷: commands 0 to 3 in row 2, 4 to 7 in row 3.
        grid->addWidget(b, 2 + at / 4, at % 4);
        ++at;
        // The カード button is kept in cardPrint_.
        if (QLatin1String(c.name) == QLatin1String("cmdCardPrint"))
            cardPrint_ = b;
    }

    // "終了" stands apart from the printing, at the end of the copies' row.
    QPushButton *end = makeButton(box, QStringLiteral("cmdEnd"), QStringLiteral("終了"),
        withShortcut(QStringLiteral("ゆいかざを終了します"), endKeys));
    // 終了 hides the window rather than closing it, like the close box and Ctrl+Q; hideEvent then
    // emits hidden().
    connect(end, &QPushButton::clicked, this, &MainWindow::hide);
    copiesRow->addWidget(end);

    // F1: the About box, with the version and the maker's page.
    auto *about = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(about, &QShortcut::activated, this, [this] {
        if (settings_)
            showAbout(this, *settings_, document_->messages());
    });
    auto *quit = new QShortcut(endKeys, this);
    connect(quit, &QShortcut::activated, this, &MainWindow::hide);
    auto *printShortcut = new QShortcut(printKeys, this);
    connect(printShortcut, &QShortcut::activated, print, &QPushButton::click);
    auto *lightShortcut = new QShortcut(lightKeys, this);
    // The button is found by object name, so this must run after the loop above has made it.
    connect(lightShortcut, &QShortcut::activated, box->findChild<QPushButton *>("cmdUsu"),
        &QPushButton::click);
    return box;
}

void MainWindow::setActivePanel(int panel)
{
    // Indices outside 0..3 and a window built without a document (panels_ null) are ignored.
    if (!panels_ || panel < 0 || panel > 3)
        return;
    // The tab is checked even when the panel is current already, so a call from code keeps the
    // strip in step.
    panelTabs_[panel]->setChecked(true);
    if (panel == activePanel_ && panels_->currentIndex() == panel)
        return;
    activePanel_ = panel;
    panels_->setCurrentIndex(panel);
    // Switching to a panel resets its inner tabs to the first; the 水引 panel is left as it is.
    switch (panel) {
    case 0:
        names_->nameTabs()->setCurrentIndex(0);
        break;
    case 1:
        pictures_->backgroundTabs()->setCurrentIndex(0);
        break;
    case 3:
        pictures_->photoTabs()->setCurrentIndex(0);
        break;
    default:
        break;
    }
}

QList<QLineEdit *> MainWindow::textBoxes() const
{
    return names_ ? names_->textBoxes() : QList<QLineEdit *>();
}

void MainWindow::showDesign()
{
    if (!document_)
        return;
    // showing_ is true only while the controls are refilled from the document.
    showing_ = true;
    choice_->showDesign();
    names_->showDesign();
    pictures_->showDesign();
    // The no-background option appears only when the setting is exactly 1.
    pictures_->noBackground()->setVisible(document_->data().settings.showNoBackgroundOption == 1);
    copies_->setValue(document_->design().copies);
    soeSize_->setValue(document_->design().soeSize);
    const print::PrinterList &printers = document_->printers().list();
    // The printer list is rebuilt and its selection restored, so the hidden combo mirrors the
    // document's list.
    printerList_->clear();
    for (const print::PrinterListEntry &entry : printers.entries())
        printerList_->addItem(entry.text);
    printerList_->setCurrentIndex(printers.selected());
    showing_ = false;
    refreshWarnings();
}

void MainWindow::documentChanged(int what)
{
    // Field or list changes refill every control, which ends by refreshing the warnings; a bare
    // repaint refreshes only the warnings.
    if (what & (sheet::SheetDocument::Fields | sheet::SheetDocument::Lists))
        showDesign();
    else if (what & sheet::SheetDocument::Repaint)
        refreshWarnings();
}

void MainWindow::showWarning(const QString &text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

// The warnings of the sheet as it stands, on the status line: ink that runs
// off the paper (sizes or places set by hand are kept as set), and
// characters the shop's files cannot hold (𠮷 from the input method: shown
// and drawn as typed, but not kept past the next start).
void MainWindow::refreshWarnings()
{
    QStringList warnings;
    const QSize view = document_->viewSize();
    const QString offPaper = render::offPaperWarning(
        render::elementsOffPaper(document_->elementRects(), view.width(), view.height()));
    // The off-paper text may span lines; they are joined with spaces to fit the single status
    // line.
    if (!offPaper.isEmpty())
        warnings << QString(offPaper).replace(u'\n', u' ');
    QString lost;
    for (QLineEdit *box : textBoxes())
        for (const QChar *c = box->text().constData(); !c->isNull(); ++c) {
            const QString one
                = c->isHighSurrogate() && !c[1].isNull() ? QString(c, 2) : QString(*c);
            if (!platform::isSjisEncodable(one) && !lost.contains(one))
                lost += one;
            // Skips the low surrogate just used.
            if (one.size() == 2)
                ++c;
        }
    for (const sheet::PictureProblem &problem :
        sheet::pictureProblems(document_->design(), document_->data().paths))
        warnings << problem.message;
    if (!lost.isEmpty())
        warnings << QStringLiteral("「%1」はデータファイルに保存できない文字です。"
                                   "印刷はできますが、次に起動したときには残りません。")
                        .arg(lost);
    // Warnings are joined by a full-width space; an empty result clears the status line through
    // showWarning().
    showWarning(warnings.join(u'　'));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close box never closes the window: the event is ignored and the window hidden, taking
    // the same hidden() path as 終了.
    event->ignore();
    hide();
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // Minimising sends a hide event too, but the window stays "shown".
    if (!isVisible())
        emit hidden();
}

} // namespace yk::ui
