// The settings dialogs of printing and of the system, answered as the
// operator answers them: what each shows, what "決定" stores, and that
// "取消" leaves everything as it was.

#include "core/settings_store.h"
#include "settings/default_settings_file.h"
#include "settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/gui_application.h"
#include "support/scripted_messages.h"
#include "ui/auto_size_dialog.h"
#include "ui/modal_helper.h"
#include "ui/number_field.h"
#include "ui/printer_info_dialog.h"
#include "ui/printer_settings_dialog.h"
#include "ui/system_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace yk;

namespace {

// A missing child is recorded as a failure that names it, and null is still returned to the
// caller.
template <typename T> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Clicks with a real mouse event, so the button reacts as it does for the operator.
void press(QWidget *dialog, const QString &button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Reads a label as a number; QString::toInt gives 0 for text that is not a number.
int shown(QWidget *dialog, const QString &label)
{
    return child<QLabel>(dialog, label)->text().toInt();
}

// The named widget is the arrows inside a NumberField, so the step goes through the field that
// owns them; ASSERT_NE only leaves this helper, not the test.
void stepBy(QWidget *dialog, const QString &arrows, int delta)
{
    auto *field = qobject_cast<ui::NumberField *>(child<QWidget>(dialog, arrows)->parentWidget());
    ASSERT_NE(field, nullptr) << arrows.toStdString();
    field->stepBy(delta);
}

// Acts on the modal dialog of this name once it is the active one (a
// dialog opened from another waits for its own).
void onModal(const QString &name, std::function<void(QWidget *)> action)
{
    // Polls every 10 ms until the named dialog is the active modal one. It stops before acting:
    // the action may press a button that opens a nested modal loop, and a running timer would then
    // call the action again while the dialog is still up. The timer has no parent and deletes
    // itself once it has fired.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

// Each test starts from the built-in settings file written to a fresh temporary folder and read
// into settings, with scripted answers for any message.
class SystemSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::guiApplication();
        // Writing the default file first lets loadSettings report Read rather than any other
        // outcome, which the tests rely on.
        ASSERT_TRUE(test::writeWholeFile(ini, core::defaultNoshiIni()));
        ASSERT_EQ(core::loadSettings(ini, settings, messages), core::SettingsLoad::Read);
    }
    // Each call builds a new context, so a test can set fields on its own copy, as the cancelling
    // test does with reread.
    ui::SystemSettingsContext context()
    {
        ui::SystemSettingsContext c {settings, ini, {}, {"Inkjet", "PDF出力"}, store, messages, {}};
        return c;
    }

    // Members are built in declaration order, so dir must come first: ini and store take their
    // paths from it.
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("NOSHI.INI"));
    core::IniSettingsStore store {dir.filePath(QStringLiteral("yk.ini"))};
    test::ScriptedMessages messages;
    core::AppSettings settings;
};

TEST_F(SystemSettingsTest, ShowsTheSettingsAsTheOperatorCountsThem)
{
    ui::SystemSettingsDialog dialog(context());
    // The built-in file: positions stored as 100 − shown, title and free
    // sizes as half of what is shown.
    const struct {
        const char *label;
        int value;
    } numbers[] = {{"lblOVP", 53}, {"lblNVP", 47}, {"lblYsz", 50}, {"lblFreeSz", 50}, {"lblBdf", 0},
        {"lblNdf", 25}, {"lblDefChrUe", 4}, {"lblDefChrNm", 5}, {"lblJsz", 50}, {"lblFsz", 50},
        {"lblSoeSz", 50}, {"lblCsz", 50}};
    // Each label holds the figure the operator sees. For example, lblOVP 53 stands for a stored 47
    // under the 100 − shown rule, and lblYsz 50 for a stored 25.
    for (const auto &n : numbers)
        EXPECT_EQ(shown(&dialog, QString::fromLatin1(n.label)), n.value) << n.label;
    EXPECT_FALSE(child<QCheckBox>(&dialog, "chkNameSep")->isChecked());
    EXPECT_FALSE(child<QLabel>(&dialog, "lblNdf")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "optCenter")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "optCenMode_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "optNoBkg_1")->isChecked());
    EXPECT_EQ(child<QComboBox>(&dialog, "cmbFont")->currentText(), QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(child<QComboBox>(&dialog, "imcombColor")->count(), 5);
    EXPECT_EQ(child<QLabel>(&dialog, "lblGuide_1")->text(),
        QStringLiteral("各項目の上下位置を指定します\n(基準値=47%)"));
    // The dialogs of other parts are there, waiting for their dialogs.
    EXPECT_FALSE(child<QPushButton>(&dialog, "cmdFont")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&dialog, "cmdSetPrinter")->isEnabled());

    // The spacing label follows the checkbox at once, before anything is confirmed.
    child<QCheckBox>(&dialog, "chkNameSep")->setChecked(true);
    EXPECT_TRUE(child<QLabel>(&dialog, "lblNdf")->isEnabled());
}

TEST_F(SystemSettingsTest, ConfirmingStoresEveryControlAndWritesTheFile)
{
    // showSystemSettings blocks while its dialog is open, so every answer has to be given from
    // inside this callback.
    test::onNextModal([](QWidget *d) {
        stepBy(d, "UpDown3", 2); // 表書きの縦位置 55
        stepBy(d, "UpDownYsz", 3); // 役職 53: stored 26
        stepBy(d, "UpDownFreeSz", -1); // フリー入力 49: stored 24
        stepBy(d, "UpDownDefChrNm", 2); // 7
        stepBy(d, "UpDown1", 5); // 行間隔 5 mm
        child<QCheckBox>(d, "chkNameSep")->setChecked(true);
        child<QRadioButton>(d, "optTop")->setChecked(true);
        child<QRadioButton>(d, "optCenMode_2")->setChecked(true);
        child<QRadioButton>(d, "optNoBkg_0")->setChecked(true);
        child<QComboBox>(d, "cmbFont")->setCurrentIndex(0);
        child<QComboBox>(d, "imcombColor")->setCurrentIndex(3);
        press(d, "cmdOk");
    });
    EXPECT_TRUE(ui::showSystemSettings(nullptr, context()));

    // Shown 53 + 2 = 55 is stored as 100 − 55 = 45. The title size 53 and the free size 49 are
    // halved, rounded down, to 26 and 24.
    EXPECT_EQ(settings.omoteVerticalPos, 45);
    EXPECT_EQ(settings.titleSizeRatio, 26);
    EXPECT_EQ(settings.freeSizeRatio, 24);
    EXPECT_EQ(settings.namesAuto.baseChars, 7);
    EXPECT_EQ(settings.defaultItemSpacing, 5);
    EXPECT_TRUE(settings.nameAlign);
    EXPECT_FALSE(settings.namesCentred);
    EXPECT_EQ(settings.defaultCenterMode, 2);
    EXPECT_TRUE(settings.showNoBackgroundOption);
    EXPECT_EQ(settings.basicFont, QStringLiteral("@ＭＳ Ｐゴシック"));
    EXPECT_EQ(settings.basicColorIndex, 3);
    // The file holds them, but for the "背景なし印刷" option, which every
    // run starts without.
    std::optional<core::AppSettings> read = core::parseSettingsFile(test::readWholeFile(ini));
    ASSERT_TRUE(read);
    core::AppSettings expected = settings;
    expected.showNoBackgroundOption = false;
    EXPECT_EQ(*read, expected);
}

// "取消" reads the file back: the changes of the dialogs opened from here go
// too, the printer settings' among them.
TEST_F(SystemSettingsTest, CancellingUndoesEveryChangeSinceTheFileWasWritten)
{
    // The bytes are kept so that cancelling can be checked to leave the file exactly as it was.
    const QByteArray file = test::readWholeFile(ini);
    const core::AppSettings before = settings;
    bool reread = false;
    ui::SystemSettingsContext c = context();
    // Records that cancelling asked the caller to read the settings back.
    c.reread = [&reread] { reread = true; };
    test::onNextModal([](QWidget *d) {
        stepBy(d, "UpDown4", -3);
        // Each wait is set up before its button is pressed, because the press blocks in the nested
        // dialog's own loop until that dialog closes.
        onModal(QStringLiteral("frmSetPrt"), [](QWidget *p) {
            child<QComboBox>(p, "comboPrtList")->setCurrentIndex(1);
            child<QCheckBox>(p, "chkXchgLRMgn")->setChecked(true);
            press(p, "cmdOk");
        });
        press(d, "cmdSetPrinter");
        onModal(QStringLiteral("frmOmDet"), [](QWidget *o) {
            child<QSlider>(o, "sldPaperShare")->setValue(3);
            press(o, "cmdOk");
        });
        press(d, "cmdOSADT");
        press(d, "cmdCancel");
    });
    // Cancel returns false. The settings also lose the printer and paper-share changes that were
    // confirmed in the nested dialogs.
    EXPECT_FALSE(ui::showSystemSettings(nullptr, c));
    EXPECT_EQ(settings, before);
    EXPECT_TRUE(reread);
    EXPECT_EQ(test::readWholeFile(ini), file);
}

// Both modes show a rule the same way; only the title and the built-in defaults differ.
TEST(AutoSizeDetail, ShowsStoresAndRestoresTheBuiltInValues)
{
    test::guiApplication();
    QTemporaryDir dir;
    core::IniSettingsStore store(dir.filePath(QStringLiteral("yk.ini")));
    const struct {
        ui::AutoSizeMode mode;
        const char *title;
        core::AutoSizeRule defaults;
    } cases[] = {
        {ui::AutoSizeMode::Omote, "表書自動サイズ詳細指定", {30, 7, 86, 20}},
        {ui::AutoSizeMode::Names, "名前自動サイズ詳細指定", {10, 7, 86, 14}},
    };
    for (const auto &c : cases) {
        const core::AutoSizeRule rule {40, 7, 92, 20};
        ui::AutoSizeDialog dialog(c.mode, rule);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<QSpinBox>(&dialog, "txtBaseSize")->value(), 40);
        // The sliders show half the stored shares: 92 shows as 46 and 20 as 10.
        EXPECT_EQ(child<QSlider>(&dialog, "sldPaperShare")->value(), 46);
        EXPECT_EQ(child<QSlider>(&dialog, "sldCountShare")->value(), 10);
        EXPECT_EQ(dialog.rule(), rule);
        // The default button puts the mode's built-in rule in the dialog without closing it.
        press(&dialog, "cmdDefault");
        EXPECT_EQ(dialog.rule(), c.defaults);

        // "決定" stores, "取消" does not.
        for (bool confirm : {true, false}) {
            // Each pass starts again from the same rule, so the cancelling pass can be checked
            // against it.
            core::AutoSizeRule stored = rule;
            test::onNextModal([confirm](QWidget *d) {
                child<QSpinBox>(d, "txtBaseSize")->setValue(250);
                child<QSlider>(d, "sldCountShare")->setValue(15);
                press(d, confirm ? "cmdOk" : "cmdCancel");
            });
            EXPECT_EQ(ui::showAutoSizeDetail(nullptr, c.mode, stored, store), confirm);
            // The typed base size of 250 is stored as 200. The count slider at 15 is stored
            // doubled, as 30, and the untouched fields keep 7 and 92.
            EXPECT_EQ(stored, confirm ? (core::AutoSizeRule {200, 7, 92, 30}) : rule);
        }
    }
}

// The cases cover a device that is in the list, one that is not and none at all. For the last two
// the dialog shows the default printer's entry and stores an empty device and display name.
TEST(PrinterSettings, ShowsTheFirstSlotAndStoresItOnConfirming)
{
    test::guiApplication();
    QTemporaryDir dir;
    core::IniSettingsStore store(dir.filePath(QStringLiteral("yk.ini")));
    const QStringList printers {QStringLiteral("Inkjet"), QStringLiteral("Laser")};
    const struct {
        QString device;
        QString shown;
        QString storedDevice;
    } cases[] = {
        {QStringLiteral("Laser"), QStringLiteral("Laser"), QStringLiteral("Laser")},
        {QStringLiteral("Gone"), QStringLiteral("通常使うプリンタ"), QString()},
        {QString(), QStringLiteral("通常使うプリンタ"), QString()},
    };
    for (const auto &c : cases) {
        core::AppSettings settings;
        core::PrinterSlot &slot = settings.printerSlots[0];
        slot.deviceName = c.device;
        slot.displayName = QStringLiteral("店の名前");
        slot.horizontalPlacement = 1;
        slot.verticalPlacement = 2;
        slot.lightInkDeviceName = QStringLiteral("Inkjet");
        slot.lightInkDensity = 40;
        // Slot 2 has a name but no printer, and slot 3 is filled in full. Confirming clears the
        // first and must leave the second exactly as it was.
        settings.printerSlots[2].displayName = QStringLiteral("空き");
        settings.printerSlots[3]
            = {QStringLiteral("別"), QStringLiteral("Gone"), true, true, 2, 1, {}, 70};
        const core::AppSettings before = settings;

        // The case is captured by reference; this is safe because the callback runs during
        // showPrinterSettings within the same pass of the loop.
        test::onNextModal([&c](QWidget *d) {
            EXPECT_EQ(child<QComboBox>(d, "comboPrtList")->currentText(), c.shown);
            EXPECT_EQ(child<QComboBox>(d, "cboUsuPrt")->currentText(), QStringLiteral("Inkjet"));
            EXPECT_EQ(shown(d, "lblUsu"), 40);
            press(d, "cmdOk");
        });
        EXPECT_TRUE(ui::showPrinterSettings(nullptr, settings, printers, store));
        EXPECT_EQ(slot.deviceName, c.storedDevice);
        EXPECT_EQ(
            slot.displayName, c.storedDevice.isEmpty() ? QString() : QStringLiteral("店の名前"));
        EXPECT_EQ(slot.horizontalPlacement, 1);
        EXPECT_EQ(slot.lightInkDensity, 40);
        EXPECT_TRUE(settings.printerSlots[2].displayName.isEmpty()); // no printer, no name
        EXPECT_EQ(settings.printerSlots[3], before.printerSlots[3]);
    }

    // Every widget changed, then "取消": the slots stay.
    core::AppSettings settings;
    const core::AppSettings before = settings;
    test::onNextModal([](QWidget *d) {
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the
        // dialog react as to the operator's choice. The test then expects the name field to read
        // Laser.
        auto *list = child<QComboBox>(d, "comboPrtList");
        list->setCurrentIndex(2);
        emit list->activated(2);
        EXPECT_EQ(child<QLineEdit>(d, "txtPgmPrtName")->text(), QStringLiteral("Laser"));
        child<QCheckBox>(d, "chkForceFix")->setChecked(true);
        child<QCheckBox>(d, "chkXchgLRMgn")->setChecked(true);
        child<QScrollBar>(d, "HScroll1")->setValue(2);
        child<QScrollBar>(d, "VScroll1")->setValue(0);
        child<QComboBox>(d, "cboUsuPrt")->setCurrentIndex(1);
        stepBy(d, "UpDownUsu", 9);
        press(d, "cmdCancel");
    });
    EXPECT_FALSE(ui::showPrinterSettings(nullptr, settings, printers, store));
    // Every change from the dialog's widgets is dropped on cancel, and the default-built settings
    // stay as they were.
    EXPECT_EQ(settings, before);
}

TEST(PrinterInfo, ShowsTheSixFiguresOfThePage)
{
    test::guiApplication();
    // 254 dpi: a dot is a tenth of a millimetre.
    const platform::DeviceMetrics m {254, 254, 34, 35, 2100, 2970, 2036, 2900, 24, 1};
    ui::PrinterInfoDialog dialog(m);
    const QStringList expected {
        QStringLiteral("プリンター用紙印刷余白(左)　： 3 mm"),
        QStringLiteral("プリンター用紙印刷余白(上)　： 4 mm"),
        QStringLiteral("プリンター用紙印刷余白(右)　： 3 mm"),
        QStringLiteral("プリンター用紙印刷余白(下)　： 3 mm"),
        QStringLiteral("プリンター用紙サイズ(幅)　  ： 210 mm"),
        QStringLiteral("プリンター用紙サイズ(高さ)　： 297 mm"),
    };
    // The labels are named Label1 to Label6, in the order of the expected lines.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(
            child<QLabel>(&dialog, QStringLiteral("Label%1").arg(i + 1))->text(), expected[i]);
}

} // namespace
