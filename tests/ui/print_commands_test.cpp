// "印刷", "薄墨印刷" and "メンテナンス" pressed in the composing window: the
// sheet goes to the printer (the built-in "PDF出力", or the test suite's
// private print server), the one-time options are cleared, the operator
// learns where the PDF went, and the system settings are applied to the
// sheet after their dialog.

#include "core/settings_store.h"
#include "design/print_history.h"
#include "platform/system_printer.h"
#include "settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/gui_application.h"
#include "support/history_file.h"
#include "support/pdf_file.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"
#include "ui/number_field.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace yk;

namespace {

class PrintCommandsTest : public ::testing::Test {
protected:
    explicit PrintCommandsTest(std::unique_ptr<platform::PrinterSystem> system
        = std::make_unique<platform::SimulatedPrinterSystem>())
        : shop(std::move(system))
    {
    }

    void SetUp() override
    {
        test::guiApplication();
        ASSERT_TRUE(shop.load());
        store = std::make_unique<core::IniSettingsStore>(config.filePath("yk.ini"));
        window = std::make_unique<ui::MainWindow>(shop.doc.get(), store.get());
        window->resize(1280, 800);
        window->show();
        QCoreApplication::processEvents();
        shop.doc->applyInscription(QStringLiteral("御祝"));
        type("txtName_0", QStringLiteral("山田太郎"));
    }

    template <typename T> T *find(const QString &name) const
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void type(const QString &box, const QString &text)
    {
        auto *edit = find<QLineEdit>(box);
        edit->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    }
    void press(const QString &button)
    {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    void checkOneTimeOptions()
    {
        find<QCheckBox>("chkZoom")->setChecked(true);
        find<QCheckBox>("chkNoBkg")->setChecked(true);
    }
    void expectOneTimeOptionsCleared()
    {
        EXPECT_FALSE(find<QCheckBox>("chkZoom")->isChecked());
        EXPECT_FALSE(find<QCheckBox>("chkNoBkg")->isChecked());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    QStringList pdfFiles() const
    {
        return QDir(shop.pdfFolder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }

    test::ShopFolder shop;
    QTemporaryDir config;
    std::unique_ptr<core::IniSettingsStore> store;
    std::unique_ptr<ui::MainWindow> window;
};

TEST_F(PrintCommandsTest, PrintingWritesThePdfAndSaysWhere)
{
    find<QTabWidget>("SSTabName")->setCurrentIndex(2);
    qobject_cast<ui::NumberField *>(find<QWidget>("UpDown6")->parentWidget())->stepBy(1);
    checkOneTimeOptions();
    press("cmdPrint");

    ASSERT_EQ(pdfFiles().size(), 1);
    const QString file = QDir(shop.pdfFolder.path()).filePath(pdfFiles()[0]);
    EXPECT_TRUE(find<QLabel>("lblPdfFile")->text().contains(QDir::toNativeSeparators(file)));
    expectOneTimeOptionsCleared();
    EXPECT_EQ(find<QLabel>("lblCnt")->text(), QStringLiteral("1"));
    EXPECT_EQ(find<QTabWidget>("SSTabName")->currentIndex(), 0);
    EXPECT_EQ(
        test::historyEntries(test::readWholeFile(shop.paths.file(design::PrintHistory::fileName())))
            .size(),
        1u);

    // Ctrl+Shift+P: light ink, another file.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pdfFiles().size(), 2);
}

TEST_F(PrintCommandsTest, CancelledAtTheConfirmationNothingIsPrinted)
{
    shop.data.settings.printerSlots[1].deviceName = QStringLiteral("PDF出力");
    shop.messages.answerNext(core::MessageAnswer::Cancel);
    checkOneTimeOptions();
    press("cmdPrint");
    EXPECT_TRUE(pdfFiles().isEmpty());
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("印刷準備"));
    expectOneTimeOptionsCleared();
    EXPECT_FALSE(QFile::exists(shop.paths.file(design::PrintHistory::fileName())));
}

TEST_F(PrintCommandsTest, TheSystemSettingsAreAppliedToTheSheetAfterwards)
{
    const int top = shop.doc->elementRects().rect(render::SheetElement::Omote).top;
    test::onNextModal([](QWidget *d) {
        auto *position
            = qobject_cast<ui::NumberField *>(d->findChild<QWidget *>("UpDown3")->parentWidget());
        position->stepBy(7); // 60 %: the inscription's area is the top 40 %
        d->findChild<QRadioButton *>("optNoBkg_0")->setChecked(true);
        QTest::mouseClick(d->findChild<QPushButton *>("cmdOk"), Qt::LeftButton);
    });
    press("cmdMent");
    EXPECT_EQ(shop.data.settings.omoteVerticalPos, 100 - 60);
    EXPECT_LT(shop.doc->elementRects().rect(render::SheetElement::Omote).top, top);
    EXPECT_FALSE(find<QCheckBox>("chkNoBkg")->isHidden()); // on its panel
    const auto written
        = core::parseSettingsFile(test::readWholeFile(shop.paths.file(core::settingsFileName())));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->omoteVerticalPos, 40);
}

// The test suite's private print server (scripts/test) with its cups-pdf
// queue; skipped without it.
class QueuePrintTest : public PrintCommandsTest {
protected:
    QueuePrintTest()
        : PrintCommandsTest(std::make_unique<platform::SystemPrinters>())
    {
    }
    void SetUp() override
    {
        queue = qEnvironmentVariable("YK_TEST_CUPS_QUEUE");
        pdfDir = qEnvironmentVariable("YK_TEST_CUPS_PDF_DIR");
        if (queue.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            GTEST_SKIP() << "no private print server (run through scripts/test)";
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils missing";
        PrintCommandsTest::SetUp();
    }
    QString queue;
    QString pdfDir;
};

// One job with the copies asked for, whose page has the sheet's texts where
// the layout puts them on the paper. (The queue's own conversion, through
// PostScript, keeps the glyphs but not the characters, so the page is
// looked at, not read.)
TEST_F(QueuePrintTest, OneJobWithItsCopiesAndTheSheetAtThePapersPlace)
{
    ASSERT_EQ(shop.doc->printers().printer()->name(), queue);
    shop.doc->editDesign().musubiFile.clear(); // the texts alone on the page
    shop.doc->layOutAll();
    const QDir arrivals(pdfDir);
    const QStringList before = arrivals.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    qobject_cast<ui::NumberField *>(find<QWidget>("UpDown6")->parentWidget())->stepBy(1);

    // Where the inscription and the names stand on the paper, in points.
    const sheet::PrinterPage &page = shop.doc->page();
    const render::ElementRects rects = shop.doc->elementRectsFor(
        QSize(page.geometry.pageWidthDots, page.geometry.pageHeightDots), false);
    const auto box
        = [](const render::ElementRect &r) { return QRectF(r.left, r.top, r.width, r.height); };
    const QRectF texts = box(rects.rect(render::SheetElement::Omote))
                             .united(box(rects.rect(render::SheetElement::Names)));
    const double dpiX = page.geometry.dotsPerInchX;
    const double dpiY = page.geometry.dotsPerInchY;
    const QRectF expected(
        (texts.left() + page.origin.xDots + page.metrics.physicalOffsetX) * 72 / dpiX,
        (texts.top() + page.origin.yDots + page.metrics.physicalOffsetY) * 72 / dpiY,
        texts.width() * 72 / dpiX, texts.height() * 72 / dpiY);
    const QSizeF paper(
        page.metrics.physicalWidth * 72 / dpiX, page.metrics.physicalHeight * 72 / dpiY);

    press("cmdPrint");
    EXPECT_TRUE(shop.messages.shown.empty());

    QString arrived;
    const QDeadlineTimer deadline(60 * 1000);
    while (arrived.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(200);
        for (const QString &f : arrivals.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!before.contains(f)
                && test::readWholeFile(arrivals.filePath(f)).trimmed().endsWith("%%EOF"))
                arrived = arrivals.filePath(f);
    }
    ASSERT_FALSE(arrived.isEmpty()) << "no PDF arrived in " << pdfDir.toStdString();
    const QList<QSizeF> pages = test::pdfPageSizes(test::readWholeFile(arrived));
    ASSERT_EQ(pages.size(), 2); // one page per copy
    // The queue may turn a landscape sheet to feed it upright, and its
    // conversion rounds the page to whole points.
    const bool turned = std::abs(pages[0].width() - paper.width()) > 3;
    EXPECT_NEAR(turned ? pages[0].height() : pages[0].width(), paper.width(), 3);
    EXPECT_NEAR(turned ? pages[0].width() : pages[0].height(), paper.height(), 3);

    // The ink of the first page at 72 dpi: a pixel is a point.
    QTemporaryDir dir;
    QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            QStringLiteral("-singlefile"), arrived, dir.filePath(QStringLiteral("page"))});
    const QImage image(dir.filePath(QStringLiteral("page.pgm")));
    ASSERT_FALSE(image.isNull());
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    // The sheet as laid out, turned as the queue turned the page (either way).
    QList<QRectF> places {expected};
    if (turned) {
        places = {QRectF(expected.top(), paper.width() - expected.right(), expected.height(),
                      expected.width()),
            QRectF(paper.height() - expected.bottom(), expected.left(), expected.height(),
                expected.width())};
    }
    const double tolerance = 4 * 72 / 25.4; // the ink lies inside the cells of the layout
    bool placed = false;
    for (const QRectF &e : places)
        placed |= std::abs(ink.left() - e.left()) < tolerance
            && std::abs(ink.right() + 1 - e.right()) < tolerance
            && std::abs(ink.top() - e.top()) < tolerance
            && std::abs(ink.bottom() + 1 - e.bottom()) < tolerance;
    EXPECT_TRUE(placed) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                        << ink.height() << " expected " << expected.x() << "," << expected.y()
                        << " " << expected.width() << "x" << expected.height();
}

} // namespace
