// "位置合わせ" in the paper editor, as the operator goes through it on
// "PDF出力": the sheet printed, the paper's centre read on it, the centre
// offset corrected, and the sheet printed again with its cross moved by the
// reading.

#include "catalog/paper_catalogue.h"
#include "core/settings_store.h"
#include "support/gui_application.h"
#include "support/pdf_cross.h"
#include "support/shop_folder.h"
#include "ui/dialog_driving.h"
#include "ui/modal_helper.h"
#include "ui/paper_editor_dialog.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QSlider>

#include <gtest/gtest.h>

using namespace yk;
using test::clickOn;

namespace {

class CalibrationDialogTest : public ::testing::Test {
protected:
    test::ShopFolder shop;
    core::MemorySettingsStore store;

    void SetUp() override
    {
        test::guiApplication();
        ASSERT_TRUE(shop.load());
        shop.messages.shown.clear();
    }
    QStringList pdfs() const
    {
        return QDir(shop.pdfFolder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    // Presses "位置合わせ" and answers the reading with (across, along), or
    // cancels it; the PDF printed meanwhile.
    QString calibrate(QWidget *editor, std::optional<std::pair<double, double>> reading)
    {
        const QStringList before = pdfs();
        test::onNextModal([reading](QWidget *dialog) {
            if (!reading) {
                clickOn(dialog, "cmdCancel");
                return;
            }
            test::child<QDoubleSpinBox>(dialog, "txtCenterX")->setValue(reading->first);
            test::child<QDoubleSpinBox>(dialog, "txtCenterY")->setValue(reading->second);
            clickOn(dialog, "cmdOK");
        });
        clickOn(editor, "cmdCalib");
        for (const QString &f : pdfs())
            if (!before.contains(f))
                return QDir(shop.pdfFolder.path()).filePath(f);
        return QString();
    }
};

TEST_F(CalibrationDialogTest, TheReadingMovesThePrintedCrossOntoThePaperCentre)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler's pdftoppm is not installed";
    catalog::PaperDef paper = shop.data.papers.at(0);
    ASSERT_FALSE(paper.isEmpty());
    paper.centreOffset = 2;
    ui::PaperEditorDialog editor(
        paper, false, ui::ShopContext {shop.data, store, shop.messages, shop.doc.get()});
    auto *slider = test::child<QSlider>(&editor, "SliderCOffset");

    // The paper's centre lies 3 mm to the right of the cross, 2 mm above.
    const QString first = calibrate(&editor, std::pair {3.0, -2.0});
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(editor.paper().centreOffset, 5);
    // The height is the feed's: told, not stored.
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("位置合わせ"));
    EXPECT_TRUE(shop.messages.shown[0].text.contains(QStringLiteral("2.0 mm")));

    // Printed again, the cross is 3 mm further right; cancelling the reading
    // keeps the offset.
    const QString second = calibrate(&editor, std::nullopt);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(slider->value(), 5);
    const std::optional<QPointF> before = test::calibrationCrossMm(first);
    const std::optional<QPointF> after = test::calibrationCrossMm(second);
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(after->x() - before->x(), 3.0, 0.2);
    EXPECT_NEAR(after->y(), before->y(), 0.2);
}

TEST_F(CalibrationDialogTest, AnOffsetBeyondTheCatalogueRangeIsKeptAtItsEdgeAndTold)
{
    catalog::PaperDef paper = shop.data.papers.at(0);
    paper.centreOffset = 18;
    ui::PaperEditorDialog editor(
        paper, false, ui::ShopContext {shop.data, store, shop.messages, shop.doc.get()});
    ASSERT_FALSE(calibrate(&editor, std::pair {6.0, 0.0}).isEmpty());
    EXPECT_EQ(test::child<QSlider>(&editor, "SliderCOffset")->value(), 20);
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].icon, core::MessageIcon::Warning);

    // Without the sheet's printer there is nothing to calibrate on.
    ui::PaperEditorDialog alone(paper, false, ui::ShopContext {shop.data, store, shop.messages});
    EXPECT_FALSE(test::enabled(&alone, "cmdCalib"));
}

} // namespace
