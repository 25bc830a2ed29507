// The program's real run, from its start to its exit, in this process: the
// operator chooses a recent inscription, types two names and ends the
// program; the next start finds them in NOSHI.DEF.

#include "design/design_record.h"
#include "modal_helper.h"
#include "platform/text_file.h"
#include "support/gui_application.h"
#include "support/scripted_messages.h"
#include "ui/main_window.h"
#include "ui/program.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace yk;

namespace {

// The environment of a shop that starts the program for the first time.
class FreshHome {
public:
    // Each call to set records the variable's previous value before overwriting it, so the
    // destructor can restore it; every data, config, share and runtime location, and HOME, lands
    // inside the one temporary directory.
    FreshHome()
    {
        set("YUZORINE_DATA_DIR", home.filePath("data"));
        set("XDG_CONFIG_HOME", home.filePath("config"));
        set("XDG_DATA_HOME", home.filePath("share"));
        set("XDG_RUNTIME_DIR", home.filePath("runtime"));
        set("HOME", home.path());
        // No print server: the program prints on its own "PDF出力".
        set("CUPS_SERVER", home.filePath("no-cups"));
        // Qt's standard paths expect XDG_RUNTIME_DIR to exist and be accessible only by its owner,
        // so the folder is made with owner-only read, write and execute.
        QDir().mkpath(home.filePath("runtime"));
        QFile::setPermissions(
            home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~FreshHome()
    {
        // A variable that was unset before construction comes back from qgetenv as a null array
        // and is unset again; any other is put back with its old value.
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
    }
    QString data(const QString &name) const { return home.filePath("data/" + name); }

private:
    void set(const char *name, const QString &value)
    {
        // Each name is set only once here, so the map keeps the true original value.
        saved.insert(name, qgetenv(name));
        qputenv(name, value.toLocal8Bit());
    }
    QTemporaryDir home;
    QMap<QByteArray, QByteArray> saved;
};

// Delivers the whole text as one input-method commit, the way a Japanese input method hands over a
// finished word, instead of one key event per character.
void commit(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

} // namespace

TEST(ProgramRun, ChosenInscriptionAndTypedNamesAreThereAtTheNextStart)
{
    QApplication &app = test::guiApplication();
    FreshHome home;
    QString chosen;
    bool acted = false;
    ui::ProgramHooks hooks;
    // The zero-delay timer runs the clicks only once runProgram's event loop is going. An
    // ASSERT_TRUE inside the lambda leaves only the lambda, so acted stays false and the check
    // after runProgram reports it.
    hooks.windowShown = [&](ui::MainWindow &window) {
        QTimer::singleShot(0, &window, [&] {
            auto *inscription = window.findChild<QAbstractButton *>("ctlDoptOmote_2");
            auto *first = window.findChild<QLineEdit *>("txtName_0");
            auto *second = window.findChild<QLineEdit *>("txtName_1");
            auto *end = window.findChild<QPushButton *>("cmdEnd");
            ASSERT_TRUE(inscription && first && second && end);
            QTest::mouseClick(inscription, Qt::LeftButton);
            chosen
                = inscription->toolTip().isEmpty() ? inscription->text() : inscription->toolTip();
            commit(first, QStringLiteral("山田太郎"));
            QTest::keyClick(first, Qt::Key_Return); // on to the next box
            EXPECT_EQ(window.focusWidget(), second);
            commit(second, QStringLiteral("山田花子"));
            acted = true;
            // Clicking the end button ends the program, and runProgram then returns.
            QTest::mouseClick(end, Qt::LeftButton);
        });
    };
    // A first start is a new day: the daily backup is offered; not now.
    QString offered;
    // The first modal box is the backup offer; its text is kept for the check below and rejecting
    // it declines the backup.
    test::onNextModal([&offered](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            offered = box->text();
            box->reject();
        }
    });
    // The run happens entirely inside this call, so the environment from FreshHome stays in force
    // until it returns.
    ASSERT_EQ(ui::runProgram(app, hooks), 0);
    EXPECT_EQ(offered, QStringLiteral("データのバックアップをします。"));
    ASSERT_TRUE(acted);

    std::optional<platform::TextFileReader> reader
        = platform::TextFileReader::open(home.data("NOSHI.DEF"));
    ASSERT_TRUE(reader.has_value());
    design::SheetDesign d;
    // Empty papers, inscriptions and faces, with silent scripted messages, give the reader only
    // what the file itself holds.
    const std::array<catalog::PaperDef, design::kRecentSlots> papers {};
    const QStringList inscriptions;
    const design::DefaultFaces faces {};
    test::ScriptedMessages quiet;
    const design::DesignReadContext context {
        papers, inscriptions, faces, home.data("NPICT"), quiet};
    ASSERT_EQ(design::readDesign(*reader, d, context).status, design::DesignReadStatus::Complete);
    EXPECT_EQ(d.names[0], QStringLiteral("山田太郎"));
    EXPECT_EQ(d.names[1], QStringLiteral("山田花子"));
    EXPECT_TRUE(d.hasOmote);
    // The slot number matches the suffix of the clicked button "ctlDoptOmote_2".
    EXPECT_EQ(d.omoteSlot, 2);
    EXPECT_FALSE(d.omoteText.isEmpty());
}
