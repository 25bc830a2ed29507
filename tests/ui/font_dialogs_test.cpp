// The typeface dialogs: "文字書体" from the composing window with its "all"
// row and its inks, the font list with "外字登録", and the external-character
// code dialog.

#include "core/settings_store.h"
#include "platform/external_characters.h"
#include "settings/settings_file.h"
#include "sheet/external_characters.h"
#include "support/file_bytes.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/font_list_dialog.h"
#include "ui/gaiji_fonts_dialog.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"
#include "ui/option_control.h"

#include <QColorDialog>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace yk;
using core::MessageAnswer;
using design::TextElement;

namespace {

// A missing widget records a failure that carries its object name, and null is returned.
template <typename T> T *child(QWidget *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void press(QWidget *parent, const QString &name)
{
    QTest::mouseClick(child<QWidget>(parent, name), Qt::LeftButton);
}

// The operator picks item `index` of a list box.
void pick(QWidget *parent, const QString &name, int index)
{
    // The box is moved with Down and Up keys until it reaches the index, so the change arrives as
    // the operator's keys would make it.
    auto *box = child<QComboBox>(parent, name);
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

class FontDialogsTest : public ::testing::Test {
public:
    test::ShopFolder shop;
    QTemporaryDir config;
    std::unique_ptr<core::IniSettingsStore> store;
    std::unique_ptr<ui::MainWindow> window;

    void SetUp() override
    {
        test::guiApplication();
        ASSERT_TRUE(shop.load());
        // The font list gets three faces; pick index 2 in the tests below is FGP行書体CC-M.
        shop.data.settings.fontList = {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ 明朝"),
            QStringLiteral("FGP行書体CC-M")};
        store = std::make_unique<core::IniSettingsStore>(config.filePath("yk.ini"));
        window = std::make_unique<ui::MainWindow>(shop.doc.get(), store.get());
        window->show();
    }
    // Every text style is given the same face and ink, so each case starts from a known shared
    // state.
    void setStyles(const QString &face, int ink)
    {
        for (design::TextStyle &s : shop.doc->editDesign().styles)
            s = {face, ink, 0};
    }
    void openFonts(std::function<void(QWidget *)> act)
    {
        // The handler is registered before cmdFont, whose dialog it drives; the rescue reports a
        // dialog that stayed open.
        test::ModalRescue rescue(10000);
        test::onNextModal(std::move(act));
        press(window.get(), "cmdFont");
        EXPECT_FALSE(rescue.rescued());
    }
};

} // namespace

TEST_F(FontDialogsTest, TheAllRowShowsWhatTheRowsShareAndSetsThemAll)
{
    // Shared face and ink put the dialog in the "all" mode and disable the rows; one differing ink
    // switches to per-row mode, where the shared face still shows but the ink is -1; a face
    // outside the list keeps the mode but shows an empty face.
    const struct {
        const char *what;
        std::function<void(FontDialogsTest &)> prepare;
        bool allMode;
        QString allFace; // "" when it shows none
        int allInk;
    } cases[] = {
        {"one face and one ink", [](FontDialogsTest &t) { t.setStyles("@ＭＳ 明朝", 2); }, true,
            QStringLiteral("ＭＳ 明朝"), 2},
        {"one ink differs",
            [](FontDialogsTest &t) {
                t.setStyles("@ＭＳ 明朝", 2);
                t.shop.doc->editDesign().style(TextElement::Title).colorIndex = 1;
            },
            false, QStringLiteral("ＭＳ 明朝"), -1},
        {"a face outside the font list", [](FontDialogsTest &t) { t.setStyles("@IPAゴシック", 0); },
            true, QString(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(*this);
        openFonts([&](QWidget *d) {
            EXPECT_EQ(child<ui::OptionControl>(d, "ctlDoptAll")->value(), c.allMode);
            EXPECT_EQ(child<ui::OptionControl>(d, "ctlDoptTm")->value(), !c.allMode);
            // Stored faces carry a leading "@" that the combo does not show: "@ＭＳ 明朝" appears as
            // ＭＳ 明朝.
            EXPECT_EQ(child<QComboBox>(d, "cmbFontAll")->currentText(), c.allFace);
            EXPECT_EQ(child<QComboBox>(d, "imcombColorAll")->currentIndex(), c.allInk);
            EXPECT_EQ(child<QWidget>(d, "cmbFont_0")->isEnabled(), !c.allMode);
            press(d, "cmdCancel");
        });
    }

    // In 一括編集 a face and an ink chosen in the "all" row go to every row;
    // 決定 stores them with each row's width step.
    setStyles("@ＭＳ 明朝", 2);
    shop.doc->editDesign().style(TextElement::Furigana).aspect = -3;
    openFonts([](QWidget *d) {
        // Face 2 and ink 4 chosen in the "all" row are mirrored into row 8 at once; after 決定 every
        // style holds "@FGP行書体CC-M" and ink 4, while the furigana width step of -3 survives.
        pick(d, "cmbFontAll", 2);
        pick(d, "imcombColorAll", 4);
        EXPECT_EQ(child<QComboBox>(d, "cmbFont_8")->currentText(), QStringLiteral("FGP行書体CC-M"));
        press(d, "cmdOk");
    });
    for (const design::TextStyle &s : shop.doc->design().styles) {
        EXPECT_EQ(s.fontName, QStringLiteral("@FGP行書体CC-M"));
        EXPECT_EQ(s.colorIndex, 4);
    }
    EXPECT_EQ(shop.doc->design().style(TextElement::Furigana).aspect, -3);

    // A face the rows cannot show is kept by 決定.
    setStyles("@IPAゴシック", 0);
    // 決定 with a face the rows cannot show leaves "@IPAゴシック" untouched.
    openFonts([](QWidget *d) { press(d, "cmdOk"); });
    EXPECT_EQ(
        shop.doc->design().style(TextElement::Names).fontName, QStringLiteral("@IPAゴシック"));
}

// An ink changed in the colour dialog is kept and written at once, even when
// the font dialog is cancelled, and the print draws the text in it.
TEST_F(FontDialogsTest, ANewInkIsSavedAndPrinted)
{

    auto *name = child<QLineEdit>(window.get(), "txtName_0");
    name->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("山田"));
    // A name is typed so the printed page has text to colour.
    QCoreApplication::sendEvent(name, &typed);
    setStyles("@ＭＳ 明朝", 1);
    const QColor red(220, 0, 0);

    // Three nested modals: the font dialog, the ink dialog opened by cmdColor, and the colour
    // chooser opened by lblPrtCol_1; each handler is registered before the press that opens its
    // dialog.
    openFonts([&](QWidget *font) {
        test::onNextModal([&](QWidget *inks) {
            test::onNextModal([&](QWidget *chooser) {
                auto *colours = qobject_cast<QColorDialog *>(chooser);
                ASSERT_NE(colours, nullptr);
                colours->setCurrentColor(red);
                colours->accept();
            });
            press(inks, "lblPrtCol_1");
            press(inks, "cmdOk");
        });
        press(font, "cmdColor");
        press(font, "cmdCancel");
    });
    // Ink 1 is red both in memory and in NOSHI.INI, although the font dialog was cancelled.
    EXPECT_EQ(core::storedColour(shop.data.settings.inkPalette[1]), red);
    auto fromFile = core::parseSettingsFile(test::readWholeFile(shop.paths.file("NOSHI.INI")));
    ASSERT_TRUE(fromFile.has_value());
    EXPECT_EQ(core::storedColour(fromFile->inkPalette[1]), red);
    EXPECT_EQ(shop.doc->design().style(TextElement::Names).colorIndex, 1);

    // The printer's page has the name in that red.
    const QSize dots = shop.doc->page().surfaceSize;
    // The printer page is drawn at one eighth of its dot size, and more than 50 strongly red
    // pixels are taken to mean the name was drawn in ink 1.
    QImage page(dots / 8, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.scale(1.0 / 8, 1.0 / 8);
        shop.doc->drawPrinterPage(p);
    }
    int redPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            redPixels += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(redPixels, 50);
}

TEST(GaijiFonts, CodesAreHexadecimalWithA16BitSign)
{
    const struct {
        const char *typed;
        int stored;
    } cases[] = {{"F740", -2240}, {"f840", -1984}, {"7FFF", 32767}, {"0", 0}, {"", 0}, {"XYZ", 0},
        {"1F740", 0}, {" f940 ", -1728}};
    for (const auto &c : cases)
        EXPECT_EQ(ui::parseGaijiCode(QString::fromLatin1(c.typed)), c.stored) << c.typed;
    EXPECT_EQ(ui::gaijiCodeText(-2240), QStringLiteral("F740"));
    // Going back the other way, the text is uppercase hex without padding: 64 gives "40".
    EXPECT_EQ(ui::gaijiCodeText(64), QStringLiteral("40"));
}

TEST(GaijiFonts, TheDialogStoresOnDecideAndAsksBeforeDiscarding)
{
    test::guiApplication();
    core::AppSettings settings;
    // The answers are used in order: No to the first discard question, Yes to the second.
    test::ScriptedMessages messages {MessageAnswer::No, MessageAnswer::Yes};
    ui::GaijiFontsDialog dialog(settings, messages);
    dialog.show();
    EXPECT_EQ(child<QLineEdit>(&dialog, "txtCode_1")->text(), QStringLiteral("F840"));
    auto *code = child<QLineEdit>(&dialog, "txtCode_0");
    code->selectAll();
    QTest::keyClicks(code, "f040");
    auto *name = child<QLineEdit>(&dialog, "txtName_2");
    name->selectAll();
    QTest::keyClicks(name, "EUDC");
    press(&dialog, "cmdOk");
    EXPECT_TRUE(dialog.isVisible()) << "決定 keeps the dialog open";
    // "f040" is 0xF040, which is 61504, minus 65536, giving -4032; 決定 stores it and leaves the
    // dialog open.
    EXPECT_EQ(settings.gaijiFonts[0].firstCode, -4032);
    EXPECT_EQ(settings.gaijiFonts[2].faceName, QStringLiteral("EUDC"));

    // Both 取消 and Escape ask whether to discard; what 決定 stored is kept after closing.
    press(&dialog, "cmdCancel"); // No: stays
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape); // Yes: closes, what 決定 stored stays
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("変更を破棄しますか？"));
    EXPECT_EQ(settings.gaijiFonts[0].firstCode, -4032);
}

TEST(FontList, OffersTheFacesAndKeepsTheCheckedOnes)
{
    test::guiApplication();
    QTemporaryDir data;
    core::AppPaths paths(data.path());
    core::AppSettings settings;
    settings.fontList = {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAゴシック")};
    test::ScriptedMessages messages;
    ui::FontListDialog dialog(settings, paths, messages, nullptr);
    // Fonts are prepared before showing; each item carries its face name in UserRole.
    dialog.prepareFonts();
    dialog.show();
    QListWidget *list = dialog.list();
    QStringList offered;
    QStringList checked;
    for (int i = 0; i < list->count(); ++i) {
        offered << list->item(i)->data(Qt::UserRole).toString();
        if (list->item(i)->checkState() == Qt::Checked)
            checked << offered.last();
    }
    // The designs' names through their faces, and the installed faces.
    for (const char *name : {"ＭＳ Ｐ明朝", "FGP行書体CC-M", "IPAゴシック", "IPA明朝"})
        EXPECT_TRUE(offered.contains(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(offered.contains(QStringLiteral("System")));
    EXPECT_EQ(checked, settings.fontList);

    // None checked: told, nothing changes; then a new choice in list order.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    press(&dialog, "cmdOk");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("最低でも１つ選択してください"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("フォント選択"));
    EXPECT_TRUE(dialog.isVisible());
    list->item(3)->setCheckState(Qt::Checked);
    list->item(0)->setCheckState(Qt::Checked);
    press(&dialog, "cmdOk");
    EXPECT_EQ(settings.fontList, (QStringList {offered[0], offered[3]}));
}

// "外字登録" copies the data folder's font into the program's font folder of
// the user and takes it up at once.
TEST(FontList, RegisteringTheExternalCharacters)
{
    test::guiApplication();
    QTemporaryDir home;
    // XDG_DATA_HOME is redirected to a temporary folder so registration lands there; it is put
    // back, or removed, at the end.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    test::ShopFolder shop;
    core::AppSettings settings;
    const QString target = platform::registeredExternalFontFolder() + "/EUDC.TTE";
    ASSERT_TRUE(target.startsWith(home.path()));

    const struct {
        const char *what;
        QList<MessageAnswer> answers;
        bool damaged;
        QString told;
        bool registered;
    } cases[] = {
        {"first time", {}, false, QStringLiteral("外字を登録しました。"), true},
        {"again, not overwritten", {MessageAnswer::No}, false,
            QStringLiteral("外字ファイルがすでに存在します。上書きしますか？"), true},
        {"a damaged font is not registered", {MessageAnswer::Yes}, true,
            QStringLiteral("外字の登録に失敗しました。\n外字ファイル [EUDC.TTE] が壊れています。"),
            true},
    };
    // The cases share the target file and run in order: the first registers it, the second
    // declines to overwrite it, and the third tries to overwrite it with a damaged file and fails;
    // the target and the font in use stay as the first case left them.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.damaged)
            ASSERT_TRUE(test::writeWholeFile(shop.paths.file("EUDC.TTE"), "not a font"));
        test::ScriptedMessages messages;
        for (MessageAnswer a : c.answers)
            messages.answerNext(a);
        ui::FontListDialog dialog(settings, shop.paths, messages, nullptr);
        dialog.show();
        press(&dialog, "cmdEUDC");
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.back().text, c.told);
        EXPECT_EQ(QFileInfo::exists(target), c.registered);
        // What is registered stays in use.
        EXPECT_EQ(platform::externalCharacterFont().file, target);
        EXPECT_GT(platform::externalCharacterFont().characters, 0);
    }
    // Clears the font in use so later tests do not inherit it.
    platform::useExternalCharacterFont({});
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}
