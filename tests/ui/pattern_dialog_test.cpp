// The pattern list driven from the composing window's "パターン" as the
// operator drives it: rows registered, overwritten, deleted, inserted and
// loaded; pattern files written and read back; the mode dialog.

#include "cli/design_json.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "design/pattern_file.h"
#include "design/pattern_store.h"
#include "platform/code_page.h"
#include "sheet/pattern_book.h"
#include "support/file_bytes.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"
#include "ui/pattern_mode_dialog.h"
#include "ui/preview_widget.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace yk;

namespace {

// A shop with its window open.
struct Counter {
    // The shop fixture; after load() it supplies doc, data, paths and the scripted messages that
    // every test below reads.
    test::ShopFolder shop;
    // Each Counter gets its own settings folder, so a pattern folder remembered by one window is
    // not seen by another. This is why the receiving window in the export test has the folder set
    // by hand.
    QTemporaryDir config;
    // Members are destroyed in reverse order: the window goes first, then the store and the shop
    // it points into. Keep store and window declared after shop and config.
    std::unique_ptr<core::IniSettingsStore> store;
    std::unique_ptr<ui::MainWindow> window;

    // patternMode 0 gives the basic list with FrameExt hidden; 1 gives the extended list with file
    // save and load. It is set before the window is built.
    explicit Counter(int patternMode = 0)
    {
        // The application object must exist before any widget is made.
        test::guiApplication();
        // EXPECT rather than ASSERT: a failed load is recorded and construction carries on.
        EXPECT_TRUE(shop.load());
        shop.data.settings.patternMode = patternMode;
        store = std::make_unique<core::IniSettingsStore>(config.filePath("yk.ini"));
        window = std::make_unique<ui::MainWindow>(shop.doc.get(), store.get());
        // A fixed size and a round of events let layout and the first paint settle before any test
        // grabs the preview.
        window->resize(1280, 800);
        window->show();
        QCoreApplication::processEvents();
    }
    const design::SheetDesign &design() const { return shop.doc->design(); }

    // Opens the pattern list and runs `steps` in it; the steps close it.
    void withPatterns(const std::function<void(QDialog *)> &steps)
    {
        // If the list is still open after 20 s, the rescue closes it, and rescued() reports that
        // the steps never closed it.
        test::ModalRescue rescue(20000);
        // The handler is registered before the click because the click blocks inside the modal
        // list; the steps run from within that modal loop.
        test::onNextModal([steps](QWidget *m) { steps(qobject_cast<QDialog *>(m)); });
        window->findChild<QPushButton *>("cmdPattern")->click();
        EXPECT_FALSE(rescue.rescued()) << "the pattern list stayed open";
    }
};

// Looks up a child by object name and records a failure naming the missing widget, but still
// returns the pointer, which may be null.
template <typename T> T *in(QWidget *d, const QString &name)
{
    T *w = d->findChild<T *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Row labels are numbered by position on the current page, so row 0 on page 2 is the eleventh
// entry.
void clickRow(QWidget *d, int row)
{
    QTest::mouseClick(in<QLabel>(d, QStringLiteral("lblPattern_%1").arg(row)), Qt::LeftButton);
}

QString rowName(QWidget *d, int row)
{
    return in<QLabel>(d, QStringLiteral("lblPattern_%1").arg(row))->text();
}

// Registers the current design into `row` under `name`; `preset` is what the
// name dialog must open with.
void registerRow(test::ScriptedMessages &messages, QWidget *d, int row, const QString &name,
    const QString &preset = QString())
{
    // Answers are queued and taken in order by the next message shown. This one is consumed by the
    // confirmation that cmdReg raises before it opens the name dialog.
    messages.answerNext(core::MessageAnswer::Ok); // "登録確認"
    clickRow(d, row);
    // The name dialog is a second modal, opened from inside the list's loop, so its handler is
    // queued before cmdReg is clicked.
    test::onNextModal([name, preset](QWidget *m) {
        EXPECT_EQ(m->windowTitle(), QStringLiteral("パターン名入力"));
        auto *box = in<QLineEdit>(m, "txtTango");
        // When overwriting, the name box must open holding the row's current name; for an empty
        // row it is empty.
        EXPECT_EQ(box->text(), preset);
        box->setText(name);
        in<QPushButton>(m, "cmdReg")->click();
    });
    in<QPushButton>(d, "cmdReg")->click();
}

// Answers the next file chooser with `path`.
void chooseFile(const QString &path)
{
    test::onNextModal([path](QWidget *m) {
        auto *chooser = qobject_cast<QFileDialog *>(m);
        ASSERT_NE(chooser, nullptr);
        // Typed whole into the name box, which needs no folder listing.
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog *>(chooser)->accept(); // as its "Open" button does
    });
}

// The folder remembered under the kDef section; it stays empty until a pattern file is saved.
QString patternFolder(const core::SettingsStore &store)
{
    return store.value(core::keys::kDef, core::keys::kPatternFolder);
}

// Titles of every message shown so far, in the order shown.
QStringList shownTitles(const test::ScriptedMessages &messages)
{
    QStringList titles;
    for (const test::ShownMessage &m : messages.shown)
        titles << m.title;
    return titles;
}

} // namespace

TEST(PatternDialog, RegisterOverwriteInsertDeleteAndLoad)
{
    // Mode 0, the basic list.
    Counter c;
    c.shop.doc->setNamesText(sheet::NamesText::Name, 0, QStringLiteral("山田"));
    c.withPatterns([&c](QDialog *d) {
        EXPECT_FALSE(in<QGroupBox>(d, "FrameExt")->isVisible()) << "basic mode";
        // The list opens on its first page, so "previous" is disabled.
        EXPECT_EQ(in<QLabel>(d, "lblPage")->text(), QStringLiteral("1頁"));
        EXPECT_FALSE(in<QPushButton>(d, "cmdPrev")->isEnabled());
        registerRow(c.shop.messages, d, 0, QStringLiteral("山田様"));
        EXPECT_EQ(rowName(d, 0), QStringLiteral("山田様"));
        // Row numbers are enabled only for rows that hold a pattern.
        EXPECT_TRUE(in<QLabel>(d, "lblNo_0")->isEnabled());
        EXPECT_FALSE(in<QLabel>(d, "lblNo_1")->isEnabled());
        EXPECT_FALSE(in<QLabel>(d, "imgPattern_0")->pixmap().isNull()) << "its thumbnail";
        // Once the selected row holds a pattern, the register button becomes the overwrite button.
        EXPECT_EQ(in<QPushButton>(d, "cmdReg")->text(), QStringLiteral("上書"));

        registerRow(
            c.shop.messages, d, 0, QStringLiteral("山田様（歳暮）"), QStringLiteral("山田様"));
        // Row 2 still asks for confirmation, so three confirmations are expected below, yet
        // nothing is stored.
        registerRow(c.shop.messages, d, 2, QString()); // an empty name registers nothing
        EXPECT_EQ(rowName(d, 2), QString());

        // Insert opens an empty row at the selection and pushes row 0's pattern down to row 1;
        // deleting that empty selected row pulls it back up.
        clickRow(d, 0);
        in<QPushButton>(d, "cmdIns")->click();
        EXPECT_EQ(rowName(d, 0), QString());
        EXPECT_EQ(rowName(d, 1), QStringLiteral("山田様（歳暮）"));
        in<QPushButton>(d, "cmdDelete")->click(); // an empty row goes without a question
        EXPECT_EQ(rowName(d, 0), QStringLiteral("山田様（歳暮）"));

        // Page 2 starts at "11.", so a page holds ten rows.
        in<QPushButton>(d, "cmdNext")->click();
        EXPECT_EQ(in<QLabel>(d, "lblNo_0")->text(), QStringLiteral("11."));
        in<QPushButton>(d, "cmdPrev")->click();
        // Cancel still keeps the changes made while the list was open; the file check below relies
        // on that.
        in<QPushButton>(d, "cmdCancel")->click();
    });
    EXPECT_EQ(shownTitles(c.shop.messages), (QStringList {"登録確認", "登録確認", "登録確認"}));
    // Closed after a change: one entry, compacted, its thumbnail page kept.
    const QStringList lines
        = platform::fromSjis(test::readWholeFile(c.shop.paths.file("PATTERN.DAT")))
              .split(QStringLiteral("\r\n"));
    // Two leading lines, one design record, and the empty string that split() yields after the
    // final CRLF.
    ASSERT_EQ(lines.size(), 2 + design::kDesignRecordLines + 1); // after the last line end
    EXPECT_EQ(lines[0], QStringLiteral("0,1"));
    EXPECT_EQ(lines[1], QStringLiteral("山田様（歳暮）"));

    // Loaded over another sheet; a deletion answered "No" keeps the row.
    c.shop.doc->setNamesText(sheet::NamesText::Name, 0, QStringLiteral("別人"));
    // Queued for the delete question raised by cmdDelete in the next session.
    c.shop.messages.answerNext(core::MessageAnswer::No);
    c.withPatterns([](QDialog *d) {
        clickRow(d, 0);
        in<QPushButton>(d, "cmdDelete")->click();
        EXPECT_EQ(rowName(d, 0), QStringLiteral("山田様（歳暮）"));
        clickRow(d, 0);
        // OK with a row selected loads that pattern over the current sheet, replacing "別人" with
        // the stored "山田".
        in<QPushButton>(d, "cmdOk")->click();
    });
    EXPECT_EQ(c.shop.messages.shown.back().text,
        QStringLiteral("パターン「山田様（歳暮）」を削除します。"));
    EXPECT_EQ(c.design().names[0], QStringLiteral("山田"));
}

TEST(PatternDialog, ExportThenImportIntoAnEmptyDataFolderGivesTheSameDesign)
{
    QTemporaryDir carried;
    const QString path = carried.filePath(QStringLiteral("山田様.ptn"));
    // Mode 1 shows the extended frame with file save and load.
    Counter from(1);
    // 𠮷 as the sheet keeps it: the shop's external character.
    from.shop.doc->setNamesText(sheet::NamesText::Name, 0, QChar(0xE000) + QStringLiteral("田"));
    from.shop.doc->setFreeText(0, QStringLiteral("粗品"));
    from.withPatterns([&path](QDialog *d) {
        EXPECT_TRUE(in<QGroupBox>(d, "FrameExt")->isVisible());
        // The chooser's answer is queued before cmdSave, which opens it modally.
        chooseFile(path);
        in<QPushButton>(d, "cmdSave")->click();
    });
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(from.shop.messages.shown.back().text, QStringLiteral("パターンを登録しました。"));
    // Saving remembers the folder of the written file.
    EXPECT_EQ(patternFolder(*from.store), carried.path());

    // A second shop with its own data and settings; only the file carries the design across.
    Counter to(1);
    to.store->setValue(core::keys::kDef, core::keys::kPatternFolder, carried.path());
    to.withPatterns([&path](QDialog *d) {
        chooseFile(path);
        in<QPushButton>(d, "cmdLoad")->click();
    });
    // Both designs are compared as the command-line tool's JSON.
    QJsonObject sent = cli::designJson(from.design());
    QJsonObject received = cli::designJson(to.design());
    // The buttons the sheet is chosen by are the receiving shop's own.
    for (const char *key : {"paperSlot", "omoteSlot"}) {
        sent.remove(key);
        received.remove(key);
    }
    EXPECT_EQ(received, sent);
    // A successful load shows no message, unlike a save.
    EXPECT_TRUE(to.shop.messages.shown.empty());

    // The command-line renderer reads the carried file as the sending window had it.
    QProcess render;
    // The render program's path is fixed at build time through YK_RENDER_PROGRAM. Here the
    // receiving shop's data folder is used, yet the dump is compared below to the sender's whole
    // design, slots included.
    render.start(QStringLiteral(YK_RENDER_PROGRAM),
        {"--data-dir", to.shop.paths.dataFolder(), path, "--dump-design"});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(render.readAllStandardOutput()).object();
    EXPECT_EQ(dump["design"].toObject(), cli::designJson(from.design()));

    // And draws it as both windows show it, pixel for pixel (on the windows'
    // printer: a print server may offer the tool another one).
    const auto shown = [](const Counter &c) {
        QCoreApplication::processEvents();
        ui::PreviewWidget *preview = c.window->preview();
        return preview->grab(preview->sheetRect()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage window = shown(from);
    ASSERT_FALSE(window.isNull());
    const QString png = carried.filePath("preview.png");
    // The requested preview size is the window's grab size, so the two images can match exactly.
    render.start(QStringLiteral(YK_RENDER_PROGRAM),
        QStringList {"--data-dir", from.shop.paths.dataFolder(), "--printer",
            QStringLiteral("PDF出力"), path, "--preview",
            QStringLiteral("%1x%2").arg(window.width()).arg(window.height()), "--out", png});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage rendered = QImage(png).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(rendered == window) << "the rendered preview differs from the window's";
    // The receiving window must draw the same pixels despite its own paper and omote slots.
    EXPECT_TRUE(shown(to) == window) << "the receiving window shows another sheet";
}

// A pattern named with 𠮷 (typed through the input method) keeps it in the
// store as the shop's user-defined code, and shows it again.
TEST(PatternDialog, ANameWithAnExternalCharacterIsKeptInTheStore)
{
    // The basic list is enough for registering a row.
    Counter c;
    // The form the name must take once stored: the non-BMP character becomes the private-use
    // character the sheet uses.
    const QString stored = QChar(0xE000) + QStringLiteral("野屋様");
    c.withPatterns([&c](QDialog *d) {
        c.shop.messages.answerNext(core::MessageAnswer::Ok); // "登録確認"
        clickRow(d, 0);
        test::onNextModal([](QWidget *m) {
            auto *box = in<QLineEdit>(m, "txtTango");
            box->setFocus();
            // An input-method commit delivers the whole string, including a character outside the
            // BMP, just as typing through an IME does.
            QInputMethodEvent typed;
            typed.setCommitString(QString::fromUcs4(U"𠮷野屋様"));
            QCoreApplication::sendEvent(box, &typed);
            in<QPushButton>(m, "cmdReg")->click();
        });
        in<QPushButton>(d, "cmdReg")->click();
        in<QPushButton>(d, "cmdCancel")->click();
    });
    const QByteArray file = test::readWholeFile(c.shop.paths.file("PATTERN.DAT"));
    // The raw file is checked too: it must hold the user-defined code bytes followed by the
    // Shift-JIS of the rest of the name.
    EXPECT_TRUE(file.contains(QByteArray("\xF0\x40") + platform::toSjis(QStringLiteral("野屋様"))));
    // Read back by a fresh PatternStore, independent of the window.
    EXPECT_EQ(design::PatternStore(c.shop.paths.dataFolder()).load()[0].name, stored);
    c.withPatterns([&stored](QDialog *d) {
        EXPECT_EQ(rowName(d, 0), stored);
        in<QPushButton>(d, "cmdCancel")->click();
    });
}

TEST(PatternDialog, AFileThatIsNoPatternFileIsRefusedAndChangesNothing)
{
    QTemporaryDir dir;
    // A valid Shift-JIS header line; the third case builds on it.
    const QByteArray header = platform::toSjis(design::patternFileHeader()) + "\r\n";
    struct Case {
        const char *what;
        QByteArray bytes;
        QString message;
        bool staysOpen;
    } cases[] = {
        {"a design record", " 3 \r\n 0 \r\n", "正しいパターンファイルではありません", true},
        {"another encoding", design::patternFileHeader().toUtf8().prepend("\xff\xfe") + "\r\n",
            "正しいパターンファイルではありません", true},
        {"a record cut short", header + " 3 \r\n 0 \r\n 0 \r\n",
            "パターンの呼出に失敗しました。Err:", false},
    };
    // Mode 1, so cmdLoad is present.
    Counter c(1);
    c.shop.doc->setNamesText(sheet::NamesText::Name, 0, QStringLiteral("山田"));
    // A copy taken before any load, for comparison after each refused file.
    const design::SheetDesign before = c.design();
    int n = 0;
    for (const Case &k : cases) {
        const QString path = dir.filePath(QStringLiteral("file%1.ptn").arg(++n));
        ASSERT_TRUE(test::writeWholeFile(path, k.bytes));
        // Cleared for each case, so exactly one message is expected per file.
        c.shop.messages.shown.clear();
        bool open = false;
        c.withPatterns([&](QDialog *d) {
            chooseFile(path);
            in<QPushButton>(d, "cmdLoad")->click();
            // Visibility is read right after the load. A refused header leaves the list open,
            // while a failed read closes it. Cancel is clicked only if the list is still open, so
            // the rescue in withPatterns does not fire.
            open = d->isVisible();
            if (open)
                in<QPushButton>(d, "cmdCancel")->click();
        });
        EXPECT_EQ(open, k.staysOpen) << k.what;
        ASSERT_EQ(c.shop.messages.shown.size(), 1u) << k.what;
        EXPECT_TRUE(c.shop.messages.shown[0].text.startsWith(k.message)) << k.what;
        EXPECT_EQ(c.design(), before) << k.what;
        // A file that is refused or fails to read never becomes the remembered folder.
        EXPECT_EQ(patternFolder(*c.store), QString());
    }
}

TEST(PatternDialog, TheModeDialogStoresTheChosenMode)
{
    struct Case {
        int mode;
        // Null means no option is clicked and the test only checks that neither option is on.
        const char *click; // an option, then the closing button
        const char *button;
        int after;
    } cases[] = {
        {0, "optPtnMode_1", "cmdOk", 1}, {1, "optPtnMode_0", "cmdCancel", 1},
        {1, "optPtnMode_0", "cmdOk", 0},
        {7, nullptr, "cmdOk", -1}, // a foreign mode shows neither option on
    };
    // No window here; the dialog is opened directly on a bare settings object.
    test::guiApplication();
    for (const Case &k : cases) {
        core::AppSettings settings;
        settings.patternMode = k.mode;
        test::onNextModal([&k](QWidget *m) {
            EXPECT_EQ(m->windowTitle(), QStringLiteral("パターン設定"));
            if (k.click)
                in<QRadioButton>(m, k.click)->click();
            else
                EXPECT_FALSE(in<QRadioButton>(m, "optPtnMode_0")->isChecked()
                    || in<QRadioButton>(m, "optPtnMode_1")->isChecked());
            in<QPushButton>(m, k.button)->click();
        });
        // The function returns true only when the dialog closes through cmdOk.
        EXPECT_EQ(ui::choosePatternMode(nullptr, settings), QString(k.button) == "cmdOk");
        // Traced: mode 1 with option 0 then Cancel stays at 1; OK with no option chosen from mode
        // 7 stores -1.
        EXPECT_EQ(settings.patternMode, k.after) << k.mode << k.button;
    }
}
