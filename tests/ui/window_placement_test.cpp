/*
 * Checks how window placement is restored from and saved to an in-memory settings store, how
 * fixed-size windows are told from resizable ones, and two small UI helpers. Stored positions are
 * in twips and go through pixels() before they are compared.
 */
#include "core/settings_keys.h"
#include "modal_helper.h"
#include "support/gui_application.h"
#include "ui/pick_folder.h"
#include "ui/widget_routines.h"
#include "ui/window_placement.h"

#include <QDialog>
#include <QFileDialog>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace yk;

namespace {

// Twips are 1440 to the inch, so at 96 logical dots per inch 1500 twips give qRound(1500 * 96 /
// 1440) = 100 pixels.
int pixels(double twips)
{
    return qRound(twips * QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 1440.0);
}

} // namespace

TEST(WindowPlacementUi, FixedDialogMovesResizableWindowMaximises)
{
    test::guiApplication();
    core::MemorySettingsStore settings;
    settings.setValue(core::keys::kWinpos, "PTSEL", "0,1500,3000,9000,7000");
    // The two stored strings differ only in their first field, and the resizable window restored
    // from the one starting with 2 is expected to come back maximised.
    settings.setValue(core::keys::kWinpos, "PLIST", "2,1500,3000,9000,7000");

    QDialog fixed;
    fixed.setFixedSize(300, 200);
    EXPECT_FALSE(ui::isResizable(&fixed));
    ui::restoreWindowPlacement(settings, "PTSEL", &fixed);
    // A fixed-size dialog takes the stored position but keeps its own size.
    EXPECT_EQ(fixed.pos(), QPoint(pixels(1500), pixels(3000)));
    EXPECT_EQ(fixed.size(), QSize(300, 200));

    QWidget sizable;
    sizable.resize(320, 240);
    EXPECT_TRUE(ui::isResizable(&sizable));
    ui::restoreWindowPlacement(settings, "PLIST", &sizable);
    EXPECT_TRUE(sizable.windowState().testFlag(Qt::WindowMaximized));
    // The maximised window does not sit at the stored corner.
    EXPECT_NE(sizable.pos(), QPoint(pixels(1500), pixels(3000)));

    // Nothing stored: the window stays where it is.
    QWidget untouched;
    untouched.move(40, 50);
    untouched.resize(100, 80);
    // ABOUT has no entry under kWinpos, so position and size stay as set.
    ui::restoreWindowPlacement(settings, "ABOUT", &untouched);
    EXPECT_EQ(untouched.geometry().topLeft(), QPoint(40, 50));
    EXPECT_EQ(untouched.size(), QSize(100, 80));
}

TEST(WindowPlacementUi, SavedPlacementComesBackOnAResizableWindow)
{
    test::guiApplication();
    core::MemorySettingsStore settings;
    QWidget first;
    first.setGeometry(70, 90, 410, 330);
    first.show();
    ui::saveWindowPlacement(settings, "KDIC", &first);
    // The frame geometry, decorations included, is what the restored window must match.
    const QRect outer = first.frameGeometry();

    QWidget second;
    ui::restoreWindowPlacement(settings, "KDIC", &second);
    second.show();
    // Lets the shown window settle before its frame is read; if the check fails, the message
    // prints the stored string.
    QCoreApplication::processEvents();
    EXPECT_EQ(second.frameGeometry(), outer)
        << settings.value(core::keys::kWinpos, "KDIC", {}).toStdString();
}

TEST(WindowPlacementUi, FixedSizeIsRecognisedFromTheLayoutToo)
{
    test::guiApplication();
    QDialog byLayout;
    auto *layout = new QVBoxLayout(&byLayout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A layout with SetFixedSize makes the dialog fixed even without setFixedSize.
    EXPECT_FALSE(ui::isResizable(&byLayout));
    QDialog plain;
    EXPECT_TRUE(ui::isResizable(&plain));
}

TEST(WidgetRoutines, SelectedIndexOfAnOptionGroup)
{
    test::guiApplication();
    QWidget parent;
    QList<QAbstractButton *> group;
    for (int i = 0; i < 3; ++i)
        group << new QRadioButton(&parent);
    EXPECT_EQ(ui::selectedIndex(group), -1);
    group[2]->setChecked(true);
    EXPECT_EQ(ui::selectedIndex(group), 2);
    EXPECT_EQ(ui::selectedIndex({}), -1);
}

TEST(PickFolder, OpensAtTheInitialFolderAndCancelGivesNothing)
{
    test::guiApplication();
    QTemporaryDir temp;
    QString title, shownFolder;
    test::ModalRescue rescue(5000);
    // Runs on the next modal window: it records the title and folder, then rejects the dialog, so
    // pickFolder returns an empty string.
    test::onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        shownFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_EQ(ui::pickFolder(nullptr, temp.path()), QString());
    EXPECT_FALSE(rescue.rescued());
    EXPECT_EQ(title, "フォルダを選択してください。");
    EXPECT_EQ(shownFolder, temp.path());
}
