// "一括印刷" from the composing window as the operator drives it: a list
// opened, its unknown column mapped, the sheets drawn beside the rows, a
// refused row marked and not tickable, the ticked rows printed as one job
// into the history, and the window's sheet left as it was.

#include "design/print_history.h"
#include "support/file_bytes.h"
#include "support/gui_application.h"
#include "support/history_file.h"
#include "support/pdf_file.h"
#include "support/shop_folder.h"
#include "ui/batch_dialog.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace yk;

TEST(BatchDialog, OpensMapsPrintsTheTickedRowsAndRecordsThem)
{
    test::guiApplication();
    test::ShopFolder shop;
    ASSERT_TRUE(shop.load());
    // The window's own sheet gets an inscription and is laid out, then snapshotted, so the end of
    // the test can show that batch printing did not overwrite its names or company.
    shop.doc->editDesign().chooseRecentInscription(0, QStringLiteral("御歳暮"));
    shop.doc->layOutAll();
    const design::SheetDesign before = shop.doc->design();
    QTemporaryDir config;
    core::IniSettingsStore store(config.filePath("yk.ini"));
    ui::MainWindow window(shop.doc.get(), &store);
    window.show();

    const QString list = shop.folder.filePath("list.csv");
    QFile csv(list);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // One header and four data rows; the third header is one the dialog does not recognise, and
    // the second data row's name begins with 𠮷, the row expected below to be refused with a 外字
    // note.
    csv.write(QStringLiteral("氏名,会社,肩書き2\n山田太郎,山田商事,社長\n𠮷田一郎,,\n"
                             "佐藤健,佐藤建設,部長\n鈴木花子,,\n")
                  .toUtf8());
    csv.close();

    auto *open = window.findChild<QPushButton *>(QStringLiteral("cmdBatch"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->accessibleName(), QStringLiteral("一括印刷"));
    bool ran = false;
    // The handler is registered before the click so that it catches the dialog that the click
    // opens; `ran` shows afterwards that it actually ran.
    test::onNextModal([&](QWidget *m) {
        ran = true;
        auto *dialog = qobject_cast<ui::BatchDialog *>(m);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("一括印刷"));
        ASSERT_TRUE(dialog->openList(list));
        // The column the program does not know goes to the title by hand.
        auto *column = dialog->findChild<QComboBox *>(QStringLiteral("cboBatchColumn_2"));
        ASSERT_TRUE(column);
        column->setCurrentIndex(column->findText(QStringLiteral("役職")));
        // Composing is polled with qWait, which keeps processing events, for at most 20 seconds in
        // steps of 20 ms; the ASSERT after the loop fails the test if composing never finished.
        QElapsedTimer waited;
        waited.start();
        while (!dialog->allComposed() && waited.elapsed() < 20000)
            QTest::qWait(20);
        ASSERT_TRUE(dialog->allComposed());

        auto *rows = dialog->findChild<QTableWidget *>(QStringLiteral("lstBatchRows"));
        // The header line is not a row, so the four data rows give four table rows.
        ASSERT_EQ(rows->rowCount(), 4);
        EXPECT_FALSE(rows->item(0, 1)->icon().isNull()); // the sheet's picture
        EXPECT_TRUE(rows->item(1, 6)->text().contains(QStringLiteral("外字")));
        EXPECT_EQ(rows->item(1, 0)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(rows->item(1, 0)->flags() & Qt::ItemIsUserCheckable);
        // Row 1 is refused and row 3 is unticked here, so only rows 0 and 2 remain; this is why
        // the checks below expect 2 sheets, 2 PDF pages and the summary "2 行 2 枚".
        rows->item(3, 0)->setCheckState(Qt::Unchecked); // the operator leaves one out

        QTest::mouseClick(
            dialog->findChild<QPushButton *>(QStringLiteral("cmdBatchPrint")), Qt::LeftButton);
        ASSERT_TRUE(dialog->printed());
        EXPECT_EQ(dialog->printed()->outcome, sheet::PrintOutcome::Printed);
        EXPECT_EQ(dialog->printed()->sheets, 2);
        EXPECT_EQ(test::pdfPageSizes(test::readWholeFile(dialog->printed()->outputFile)).size(), 2);
        EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("lblBatchSummary"))
                        ->text()
                        .startsWith(QStringLiteral("2 行 2 枚を印刷しました。")));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdBatchClose"))->click();
    });
    open->click();
    EXPECT_TRUE(ran);

    // The history file is read from disk rather than from memory, and it is expected to hold one
    // entry for each printed row.
    const auto history = test::historyEntries(
        test::readWholeFile(shop.paths.file(design::PrintHistory::fileName())));
    EXPECT_EQ(history.size(), 2u);
    // The window's names and company must match the snapshot taken before the dialog opened.
    EXPECT_EQ(shop.doc->design().names, before.names);
    EXPECT_EQ(shop.doc->design().company, before.company);
}
