/*
 * Drives the backup windows of a loaded shop against a temporary stick and desktop: the one-step
 * window that saves to or loads from a USB stick or a floppy, converts an older floppy's files and
 * keeps the automatic-backup switch, and the folder window that saves to a chosen or desktop
 * folder and refuses one too small. BackupDesk supplies the volumes, desktop and hooks the windows
 * read through BackupContext, and runWindow acts on the modal window and closes it if the action
 * left it open.
 */
#include "backup/automatic_backups.h"
#include "core/settings_keys.h"
#include "modal_helper.h"
#include "support/file_bytes.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/backup_folder_dialog.h"
#include "ui/backup_restore_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include <gtest/gtest.h>

using namespace yk;
using core::MessageAnswer;

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(test::writeWholeFile(path, bytes));
}

struct LoadedShop : test::ShopFolder {
    LoadedShop() { EXPECT_TRUE(load()); }
};

// A shop, a stick folder and the context the windows get.
struct BackupDesk {
    LoadedShop shop;
    QTemporaryDir stick;
    QTemporaryDir desktop;
    core::MemorySettingsStore settings;
    QString label = QStringLiteral("DUVA"); // "" for no volume at all
    int cleaned = 0;
    // Built from shop.doc, so it must be declared after shop: members are initialised in
    // declaration order, and doc exists only once LoadedShop's constructor has run load().
    ui::BackupContext context {*shop.doc, settings, shop.messages};

    BackupDesk()
    {
        test::guiApplication();
        // Volumes are asked for when the window needs them, so a test can set label after
        // construction: "none" leaves only the root disk, and an empty label gives a stick volume
        // with no name, which the cases below expect to be handled as a floppy.
        context.volumes = [this] {
            std::vector<platform::Volume> v {{QStringLiteral("/"), QString(), "/dev/sda1", false}};
            if (label != "none")
                v.push_back({stick.path(), label, QStringLiteral("/dev/sdb1"), true});
            return v;
        };
        context.desktopFolder = desktop.path();
        context.runCopy = &backup::runInPlace;
        // Counts the calls instead of cleaning a real photo folder; loading from the stick expects
        // one, converting an older floppy expects none.
        context.cleanPhotoFolder = [this] { ++cleaned; };
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &m : shop.messages.shown)
            t << m.text;
        return t;
    }
};

// Runs the window with `action` on it; returns whether it was still open
// afterwards (then it is closed here).
template <typename Action> bool runWindow(BackupDesk &d, ui::BackupMode mode, Action action)
{
    bool stillOpen = false;
    test::ModalRescue rescue(10000);
    // The action runs on the modal window; a window it left visible is rejected so that
    // runBackupDialog returns, and stillOpen records that it had stayed open.
    test::onNextModal([&](QWidget *w) {
        action(w);
        stillOpen = w->isVisible();
        if (stillOpen)
            static_cast<QDialog *>(w)->reject();
    });
    ui::runBackupDialog(nullptr, mode, d.context);
    EXPECT_FALSE(rescue.rescued());
    return stillOpen;
}

void click(QWidget *w, const char *name)
{
    w->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

TEST(BackupWindow, OneStepSaveAndLoadToTheStickOrTheFloppy)
{
    struct {
        const char *what;
        ui::BackupMode mode;
        const char *label;
        std::vector<MessageAnswer> answers;
        const char *caption;
        QStringList told;
        bool closes;
    } const cases[] = {
        {"save to the stick", ui::BackupMode::Save, "DUVA", {}, "USBメモリに保管", {"保存完了。"},
            true},
        {"save to a floppy", ui::BackupMode::Save, "", {MessageAnswer::Ok}, "フロッピーに保管",
            {QStringLiteral("各種設定をフロッピーに保管します。\rフォーマット済みのフロッピーを "
                            "%1に入れてください。"),
                "保存完了。"},
            true},
        {"floppy declined", ui::BackupMode::Save, "", {MessageAnswer::Cancel}, "フロッピーに保管",
            {QStringLiteral("各種設定をフロッピーに保管します。\rフォーマット済みのフロッピーを "
                            "%1に入れてください。")},
            false},
        {"no drive", ui::BackupMode::Load, "none", {}, "フロッピーから読込",
            {"フロッピーが見つかりません。"}, false},
        {"load from the stick", ui::BackupMode::Load, "DUVA", {}, "USBメモリから読込",
            {"読み込み完了。"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BackupDesk d;
        d.label = QString::fromUtf8(c.label);
        // Answers are queued before the window opens, in the order its message boxes ask.
        for (MessageAnswer a : c.answers)
            d.shop.messages.answerNext(a);
        if (c.mode == ui::BackupMode::Load)
            put(d.stick.path() + "/Backup/NOSHI.HIS", "the stick's history");
        QString caption, title;
        const bool open = runWindow(d, c.mode, [&](QWidget *w) {
            caption = w->findChild<QPushButton *>("cmdOuter")->text();
            title = w->windowTitle();
            click(w, "cmdOuter");
        });
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(title, c.mode == ui::BackupMode::Save ? "設定保存" : "設定読込");
        QStringList told;
        for (const QString &t : c.told)
            told << (t.contains("%1") ? t.arg(d.stick.path()) : t);
        EXPECT_EQ(d.texts(), told);
        EXPECT_EQ(!open, c.closes);
        // A stick save lands in a Backup folder with the settings and templates but no print
        // history; a floppy save puts NOSHI.INI at the drive's root and leaves the templates out.
        const QString stickBackup = d.stick.path() + "/Backup";
        if (QString(c.what) == "save to the stick") {
            EXPECT_TRUE(QFileInfo::exists(stickBackup + "/NOSHI.INI"));
            EXPECT_TRUE(QFileInfo::exists(stickBackup + "/Template"));
            EXPECT_FALSE(QFileInfo::exists(stickBackup + "/NOSHI.HIS"));
        }
        if (QString(c.what) == "save to a floppy") {
            EXPECT_TRUE(QFileInfo::exists(d.stick.path() + "/NOSHI.INI"));
            EXPECT_FALSE(QFileInfo::exists(d.stick.path() + "/Template"));
        }
        // Loading copies the stick's history over the shop's own and cleans the photo folder once.
        if (QString(c.what) == "load from the stick") {
            EXPECT_EQ(test::readWholeFile(d.shop.paths.file("NOSHI.HIS")), "the stick's history");
            EXPECT_EQ(d.cleaned, 1);
        }
    }
}

TEST(BackupWindow, AnOlderFloppyIsConvertedAfterAsking)
{
    for (MessageAnswer convert : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        BackupDesk d;
        // An empty label makes the stick count as a floppy, where an older program's NSPP.001 is
        // read: here the shop's own PAPER.SDT with a marker added at its end.
        d.label = QString();
        const QByteArray before = test::readWholeFile(d.shop.paths.file("PAPER.SDT"));
        put(d.stick.path() + "/NSPP.001", before + "; edited on the old machine");
        // The first Ok takes the insert-the-floppy box; the second answer decides the conversion
        // the second message asks about.
        d.shop.messages.answerNext(MessageAnswer::Ok);
        d.shop.messages.answerNext(convert);
        runWindow(d, ui::BackupMode::Load, [](QWidget *w) { click(w, "cmdOuter"); });
        ASSERT_GE(d.texts().size(), 2);
        EXPECT_EQ(d.texts()[1], "ことなぎのデータです。変換して読み込みます");
        const bool converted = convert == MessageAnswer::Ok;
        // A declined conversion ends after the question and leaves PAPER.SDT as it was; an
        // accepted one shows a third message and brings in the edited file.
        EXPECT_EQ(d.texts().size(), converted ? 3 : 2);
        EXPECT_EQ(
            test::readWholeFile(d.shop.paths.file("PAPER.SDT")).endsWith("old machine"), converted);
        EXPECT_EQ(d.cleaned, 0);
    }
}

TEST(BackupWindow, OnlyTheCloseButtonAppliesTheAutomaticSwitch)
{
    for (bool viaButton : {true, false}) {
        BackupDesk d;
        d.shop.data.settings.autoBackupOff = false;
        runWindow(d, ui::BackupMode::Save, [&](QWidget *w) {
            auto *box = w->findChild<QCheckBox *>("chkAuto");
            EXPECT_TRUE(box->isChecked());
            box->setChecked(false);
            if (viaButton)
                click(w, "cmdClose");
        });
        // Unticking is kept only when cmdClose closes the window; a window rejected by runWindow
        // leaves the setting as it was, yet the window position is stored either way.
        EXPECT_EQ(d.shop.data.settings.autoBackupOff, viaButton);
        EXPECT_FALSE(d.settings.value(core::keys::kWinpos, "BACKUP", {}).isEmpty());
    }
}

TEST(BackupFolderWindow, SavesToADesktopFolderAndLoadsFromAChosenOne)
{
    BackupDesk d;
    {
        ui::BackupFolderDialog save(ui::BackupMode::Save, d.context);
        // The save window starts on the shop's backup folder; ticking chkDesktop disables the
        // folder list and sends the save to a "Noshi Backup" folder on the desktop.
        EXPECT_EQ(save.currentFolder(), d.shop.paths.backup());
        EXPECT_FALSE(save.findChild<QCheckBox *>("chkPicture")->isVisibleTo(&save));
        EXPECT_TRUE(save.findChild<QLabel *>("lblNeedSize")->text().startsWith("必要な容量 = "));
        EXPECT_TRUE(save.findChild<QLabel *>("lblFreeSize")->text().startsWith("空き  容量 = "));
        save.findChild<QCheckBox *>("chkDesktop")->setChecked(true);
        EXPECT_FALSE(save.findChild<QListWidget *>("DirSave")->isEnabled());
        d.shop.messages.answerNext(MessageAnswer::Ok);
        click(&save, "cmdExec");
        EXPECT_EQ(save.result(), QDialog::Accepted);
    }
    const QString saved = d.desktop.path() + "/Noshi Backup";
    EXPECT_EQ(d.texts(), (QStringList {"各種設定を[" + saved + "]に保管します。", "保存完了。"}));
    EXPECT_EQ(test::readWholeFile(saved + "/PAPER.SDT"),
        test::readWholeFile(d.shop.paths.file("PAPER.SDT")));
    EXPECT_EQ(d.settings.value(core::keys::kBackup, core::keys::kBackupPictures, {}), "1");

    // A file only the desktop copy holds shows that the load reads from the opened folder; the old
    // messages are cleared so texts() holds only the load's.
    put(saved + "/BUNS.SDT", "from the desktop");
    d.shop.messages.shown.clear();
    {
        ui::BackupFolderDialog load(ui::BackupMode::Load, d.context);
        EXPECT_FALSE(load.findChild<QLabel *>("lblNeedSize")->isVisibleTo(&load));
        EXPECT_FALSE(load.findChild<QCheckBox *>("chkDesktop")->isVisibleTo(&load));
        ASSERT_TRUE(load.openFolder(saved));
        d.shop.messages.answerNext(MessageAnswer::Ok);
        click(&load, "cmdExec");
    }
    EXPECT_EQ(
        d.texts(), (QStringList {"各種設定を[" + saved + "]から読み込みます。", "読み込み完了。"}));
    EXPECT_EQ(test::readWholeFile(d.shop.paths.file("BUNS.SDT")), "from the desktop");
}

TEST(BackupFolderWindow, ALocationTooSmallIsRedAndRefused)
{
    BackupDesk d;
    // A sparse picture larger than the free space of the backup's disk.
    const qint64 available = QStorageInfo(d.shop.paths.backup()).bytesAvailable();
    QFile huge(d.shop.paths.templates() + "/huge.jpg");
    // Growing the file to the free space plus 64 MiB (64 << 20 bytes) makes the needed size exceed
    // the free space whatever that is.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(available + (qint64(64) << 20)));
    huge.close();
    ui::BackupFolderDialog save(ui::BackupMode::Save, d.context);
    auto *free = save.findChild<QLabel *>("lblFreeSize");
    // A red free size and a disabled cmdExec are how the window refuses; the need is still shown
    // in Mbyte.
    EXPECT_EQ(free->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(save.findChild<QPushButton *>("cmdExec")->isEnabled());
    EXPECT_TRUE(save.findChild<QLabel *>("lblNeedSize")->text().endsWith("Mbyte"));
}

} // namespace
