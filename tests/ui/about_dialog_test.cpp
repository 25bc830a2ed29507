/*
 * Checks the about dialog: the version text it formats, and the maker's-page button, which hands
 * the address to the browser opener and leaves the dialog open, or warns with the address when no
 * browser takes it.
 */
#include "core/settings_keys.h"
#include "modal_helper.h"
#include "support/gui_application.h"
#include "support/scripted_messages.h"
#include "ui/about_dialog.h"
#include "ui/browser_link.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace yk;

TEST(AboutDialog, VersionLine)
{
    // Missing parts count as zero: "0.1" has no revision, and an empty string has neither version
    // number.
    EXPECT_EQ(ui::versionLine("1.0.22"), "Version 1.0 Revision 22");
    EXPECT_EQ(ui::versionLine("0.1"), "Version 0.1 Revision 0");
    EXPECT_EQ(ui::versionLine(""), "Version 0.0 Revision 0");
}

TEST(AboutDialog, TheMakersPageGoesToTheBrowserWithoutWaiting)
{
    test::guiApplication();
    test::ScriptedMessages messages;
    QList<QUrl> opened;
    // The override stands in for the browser and records each address it is given; returning true
    // reports that a browser took it.
    ui::BrowserOpenerOverride opener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    core::MemorySettingsStore settings;
    bool stillOpen = false;
    QString version;
    test::ModalRescue rescue(5000);
    test::onNextModal([&](QWidget *about) {
        version = about->findChild<QLabel *>(QStringLiteral("lblVerno"))->text();
        about->findChild<QPushButton *>(QStringLiteral("cmdInfo"))->click();
        // Read right after the click: the dialog must still be visible, so opening the page
        // neither waits nor closes it.
        stillOpen = about->isVisible();
        about->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
    });
    ui::showAbout(nullptr, settings, messages);
    EXPECT_FALSE(rescue.rescued());
    EXPECT_EQ(opened, QList<QUrl> {ui::makerInfoUrl()});
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(version.startsWith("Version ")) << version.toStdString();
    // Closing through cmdOk leaves a window position stored under the "ABOUT" key.
    EXPECT_FALSE(settings.value(core::keys::kWinpos, QStringLiteral("ABOUT"), {}).isEmpty());
}

TEST(AboutDialog, APageNoBrowserTookIsToldWithItsAddress)
{
    test::guiApplication();
    test::ScriptedMessages messages;
    ui::BrowserOpenerOverride opener([](const QUrl &) { return false; });
    ui::AboutDialog about(messages);
    about.findChild<QPushButton *>(QStringLiteral("cmdInfo"))->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(ui::makerInfoUrl().toString()));
    EXPECT_EQ(messages.shown[0].icon, core::MessageIcon::Warning);
}
