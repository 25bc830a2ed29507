#include "support/gui_application.h"
#include "ui/application_setup.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace yk;

// The program's packages bring Qt's Japanese translations and the Japanese
// interface face; without them the interface falls back to English
// buttons and a face of mixed origin.
TEST(ApplicationSetup, StandardButtonsReadInJapanese)
{
    QApplication &app = test::guiApplication();
    ASSERT_TRUE(ui::installQtTranslations(app)) << "qt6-translations-l10n missing";
    QMessageBox box(QMessageBox::Question, "t", "?", QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    const QString no = box.button(QMessageBox::No)->text();
    // The other tests see Qt's own English texts again.
    for (QTranslator *t : app.findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    EXPECT_TRUE(yes.startsWith("はい")) << yes.toStdString();
    EXPECT_TRUE(no.startsWith("いいえ")) << no.toStdString();
}

TEST(ApplicationSetup, TheInterfaceTakesOneJapaneseFace)
{
    test::guiApplication();
    const QFont before = QApplication::font();
    const QString family = ui::setInterfaceFont();
    const QFont after = QApplication::font();
    QApplication::setFont(before);
    ASSERT_EQ(family, "Noto Sans CJK JP") << "fonts-noto-cjk missing";
    // The face really is the one drawn, not a substitute.
    EXPECT_EQ(QFontInfo(after).family(), family);
    EXPECT_GE(after.pointSizeF(), 10.0);
}
