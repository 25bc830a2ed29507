// The shop's external-character font at start-up: the factory font written
// into a new data folder, the registered copy preferred, and a missing or
// damaged font told while the program goes on without external characters.

#include "platform/external_characters.h"
#include "sheet/external_characters.h"
#include "support/file_bytes.h"
#include "support/shop_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using platform::ExternalFontState;

// Each case starts from a fresh shop folder, which the first check shows holds the factory font.
// The case then removes or damages that copy before start-up runs, with `registered` as the folder
// whose copy is preferred.
TEST(ExternalCharacters, StartUpTakesTheFontOrTellsWhyNot)
{
    QTemporaryDir registered;
    // The font shipped with the resources; a new shop's copy must match it byte for byte.
    const QString factory = core::resourceFolder() + "/factory/EUDC.TTE";
    const struct {
        const char *what;
        std::function<void(const test::ShopFolder &)> prepare;
        ExternalFontState state;
        QString told; // the start of the message, "" for none
        bool fromRegistered;
    } cases[] = {
        {"a new shop: the factory font", [](const test::ShopFolder &) {}, ExternalFontState::Ready,
            QString(), false},
        {"missing", [](const test::ShopFolder &s) { QFile::remove(s.paths.file("EUDC.TTE")); },
            ExternalFontState::Missing, QStringLiteral("外字ファイル ["), false},
        {"damaged",
            [](const test::ShopFolder &s) {
                // Three hundred zero bytes under the right name are not a font, so start-up gives
                // Damaged rather than Missing.
                test::writeWholeFile(s.paths.file("EUDC.TTE"), QByteArray(300, '\0'));
            },
            ExternalFontState::Damaged, QStringLiteral("外字ファイル ["), false},
        {"registered copy before the data folder's",
            [&](const test::ShopFolder &s) {
                test::writeWholeFile(s.paths.file("EUDC.TTE"), "damaged");
                // `registered` is shared by all cases, and only this last case fills it, so the
                // earlier cases see it empty.
                QFile::copy(factory, registered.filePath("EUDC.TTE"));
            },
            ExternalFontState::Ready, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::ShopFolder shop;
        EXPECT_TRUE(
            test::readWholeFile(shop.paths.file("EUDC.TTE")) == test::readWholeFile(factory));
        c.prepare(shop);
        EXPECT_EQ(
            sheet::startExternalCharacters(shop.paths, shop.messages, registered.path()), c.state);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(shop.messages.shown.empty());
        } else {
            ASSERT_EQ(shop.messages.shown.size(), 1u);
            EXPECT_TRUE(shop.messages.shown[0].text.startsWith(c.told));
            EXPECT_TRUE(
                shop.messages.shown[0].text.endsWith(QStringLiteral("外字を使わずに続けます。")));
        }
        const platform::ExternalCharacterFont font = platform::externalCharacterFont();
        // The platform's chosen font has a file exactly when start-up answered Ready, and that
        // file lies in the registered folder exactly when that copy was taken.
        EXPECT_EQ(font.file.isEmpty(), c.state != ExternalFontState::Ready);
        EXPECT_EQ(font.file.startsWith(registered.path()), c.fromRegistered);
    }
    // The chosen font is process-wide, so it is cleared before the window start below and again at
    // the end.
    platform::useExternalCharacterFont({});

    // The window's start goes on with a damaged font.
    test::ShopFolder shop;
    test::writeWholeFile(shop.paths.file("EUDC.TTE"), "damaged");
    EXPECT_TRUE(shop.load());
    ASSERT_FALSE(shop.messages.shown.empty());
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("ファイル異常"));
    // Either no font is in use, or the one in use is not the data folder's damaged copy.
    EXPECT_TRUE(platform::externalCharacterFont().file.isEmpty()
        || !platform::externalCharacterFont().file.startsWith(shop.paths.dataFolder()));
    platform::useExternalCharacterFont({});
}
