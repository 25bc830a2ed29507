// "履歴": the printed sheets of the history shown newest first with their
// thumbnails, searched by text and date, one taken back into the window as a
// pattern is, or printed again through "印刷".

#include "design/print_history.h"
#include "support/file_bytes.h"
#include "support/history_file.h"
#include "ui/history_dialog.h"
#include "ui/history_model.h"
#include "ui/modal_helper.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace yk;

namespace {

// One printed sheet as SetUp writes it into the history. The thumbnail colour fills the whole
// picture, so any one pixel tells which sheet's thumbnail the dialog is showing.
struct Printed {
    QString inscription;
    QString name;
    QString company;
    QDate date;
    QColor thumbnail;
};

// The history file is filled before the window opens, so the "履歴" dialog finds these three entries
// on disk when the tests open it.
class HistoryBrowserTest : public test::WindowTest {
protected:
    // Three sheets, oldest first, each on another paper of the catalogue.
    const std::vector<Printed> sheets {
        {QStringLiteral("御祝"), QStringLiteral("山田太郎"), QString(), QDate(2024, 1, 10),
            QColor(200, 30, 30)},
        {QStringLiteral("御歳暮"), QStringLiteral("佐藤花子"), QStringLiteral("株式会社さとう"),
            QDate(2024, 3, 5), QColor(30, 160, 40)},
        {QStringLiteral("御霊前"), QStringLiteral("鈴木一郎"), QString(), QDate(2024, 6, 20),
            QColor(40, 40, 180)},
    };

    void SetUp() override
    {
        WindowTest::SetUp();
        const design::PrintHistory history(shop.paths.dataFolder());
        // Sheet i goes on paper i + 1 of the catalogue: the third sheet is on papers.at(3) and the
        // second on papers.at(2), which the paper checks below rely on.
        for (size_t i = 0; i < sheets.size(); ++i) {
            design::SheetDesign d = sheet::freshDesign(shop.data.settings);
            d.chooseRecentInscription(0, sheets[i].inscription);
            d.names[0] = sheets[i].name;
            d.company = sheets[i].company;
            d.currentPaper = shop.data.papers.at(int(i) + 1);
            QImage thumbnail(100, 60, QImage::Format_RGB32);
            thumbnail.fill(sheets[i].thumbnail);
            // Every append must be reported as Added. The first test expects three rows and the
            // later tests count three entries, so a refused append would shift all of them.
            ASSERT_EQ(history.append(d, sheets[i].date, thumbnail).status,
                design::PrintHistory::Appended::Status::Added);
        }
        openWindow();
    }

    // Runs `action` on the history dialog opened by "履歴".
    void inHistory(const std::function<void(ui::HistoryDialog &)> &action)
    {
        // The rescue is checked after the click. The test then requires that it never had to act,
        // so the dialog must have been closed by the handler below.
        test::ModalRescue rescue(20000);
        bool seen = false;
        // The handler is in place before the click, because it has to run while the modal dialog
        // is open.
        test::onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<ui::HistoryDialog *>(modal);
            seen = dialog != nullptr;
            if (!dialog) {
                // Any other modal window is hidden so that the click can return. seen stays false,
                // and the test fails.
                modal->hide();
                return;
            }
            action(*dialog);
            // The action may already have closed the dialog, as a double-click load does.
            // Otherwise it is rejected here so that the dialog ends.
            if (dialog->isVisible())
                dialog->reject();
        });
        click(QStringLiteral("cmdHistory"));
        EXPECT_TRUE(seen);
        EXPECT_FALSE(rescue.rescued());
    }

    // Gives one string per row, in the model's current filtered order. A sheet with several names
    // shows as "a,b".
    static QStringList shownNames(const ui::HistoryDialog &dialog)
    {
        QStringList names;
        for (int row = 0; row < dialog.model()->rowCount(); ++row)
            names << dialog.model()->sheet(row).names.join(u',');
        return names;
    }

    // Counts the entries in the history file on disk rather than the dialog's rows, so it shows
    // what printing or loading actually wrote.
    int historyCount() const
    {
        return int(test::historyEntries(
            test::readWholeFile(shop.paths.file(design::PrintHistory::fileName())))
                       .size());
    }
};

TEST_F(HistoryBrowserTest, ShowsTheSheetsNewestFirstAndFindsThemByTextAndDate)
{
    inHistory([&](ui::HistoryDialog &dialog) {
        // The sheets were appended oldest first, so the model reverses them.
        EXPECT_EQ(shownNames(dialog),
            (QStringList {QStringLiteral("鈴木一郎"), QStringLiteral("佐藤花子"),
                QStringLiteral("山田太郎")}));
        const QModelIndex first = dialog.model()->index(0, ui::HistoryModel::Printed);
        EXPECT_EQ(first.data().toString(), QStringLiteral("2024/06/20"));
        // The newest row is the third sheet, which SetUp put on papers.at(3).
        EXPECT_EQ(dialog.model()->index(0, ui::HistoryModel::Paper).data().toString(),
            shop.data.papers.at(3).name);

        // The thumbnails come in from the worker as the rows are drawn.
        const QModelIndex picture = dialog.model()->index(0, ui::HistoryModel::Thumbnail);
        // Waits up to 5 s, 10 ms at a time. qWait processes events, so the worker's thumbnail can
        // arrive. (50, 30) lies inside the 100×60 picture.
        QDeadlineTimer deadline(5000);
        while (qvariant_cast<QImage>(picture.data(Qt::DecorationRole)).pixelColor(50, 30)
                != sheets[2].thumbnail
            && !deadline.hasExpired())
            QTest::qWait(10);
        EXPECT_EQ(qvariant_cast<QImage>(picture.data(Qt::DecorationRole)).pixelColor(50, 30),
            sheets[2].thumbnail);

        // Both full-width and ASCII spaces split the search into words, and a row must contain
        // every word. "山田 佐藤" matches no row, because no single sheet holds both.
        auto *search = dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        const struct {
            QString text;
            QStringList names;
        } searches[] = {
            {QStringLiteral("佐藤"), {QStringLiteral("佐藤花子")}},
            {QStringLiteral("さとう"), {QStringLiteral("佐藤花子")}}, // the company
            {QStringLiteral("御霊前"), {QStringLiteral("鈴木一郎")}}, // the inscription
            {QStringLiteral("御祝　山田"), {QStringLiteral("山田太郎")}}, // every word
            {QStringLiteral("山田 佐藤"), {}},
            {QStringLiteral("鈴木 一郎"), {QStringLiteral("鈴木一郎")}},
        };
        for (const auto &s : searches) {
            // The filter applies as soon as the text is set; the rows are read straight after with
            // no wait.
            search->setText(s.text);
            EXPECT_EQ(shownNames(dialog), s.names) << s.text.toStdString();
        }

        search->clear();
        dialog.findChild<QCheckBox *>(QStringLiteral("chkPeriod"))->setChecked(true);
        // The range 3/5 to 6/19 keeps the 3/5 sheet, so the start day counts. The 6/20 sheet falls
        // outside by one day.
        dialog.findChild<QDateEdit *>(QStringLiteral("dtpFrom"))->setDate(QDate(2024, 3, 5));
        dialog.findChild<QDateEdit *>(QStringLiteral("dtpTo"))->setDate(QDate(2024, 6, 19));
        EXPECT_EQ(shownNames(dialog), QStringList {QStringLiteral("佐藤花子")});
        // Unchecking drops the period filter even though both dates stay set.
        dialog.findChild<QCheckBox *>(QStringLiteral("chkPeriod"))->setChecked(false);
        EXPECT_EQ(shownNames(dialog).size(), 3);
    });
}

TEST_F(HistoryBrowserTest, ADoubleClickLoadsTheSheetOnItsPaper)
{
    inHistory([&](ui::HistoryDialog &dialog) {
        // The search leaves one row, so row 0 is 佐藤花子's sheet.
        dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(QStringLiteral("佐藤"));
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("grdHistory"));
        const QRect cell = table->visualRect(dialog.model()->index(0, ui::HistoryModel::Names));
        // An item view takes a double-click as the second click of two.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(design().names[0], QStringLiteral("佐藤花子"));
    EXPECT_EQ(design().company, QStringLiteral("株式会社さとう"));
    EXPECT_EQ(design().omoteText, QStringLiteral("御歳暮"));
    EXPECT_EQ(design().currentPaper.name, shop.data.papers.at(2).name);
    // Loading a sheet also puts its paper first among the recent papers.
    EXPECT_EQ(shop.data.recentPapers.at(0).name, shop.data.papers.at(2).name);
    EXPECT_EQ(historyCount(), 3); // loading prints nothing
}

TEST_F(HistoryBrowserTest, ReprintPrintsTheSheetAgainAskingAboutLightInk)
{
    // Clears earlier messages so that shown[0] is the reprint's question.
    shop.messages.shown.clear();
    shop.messages.answerNext(core::MessageAnswer::No); // black, as before
    inHistory([&](ui::HistoryDialog &dialog) {
        // Row 0 is the newest sheet, so the reprint prints 御霊前 on 鈴木一郎's sheet.
        ASSERT_EQ(dialog.model()->sheet(0).inscription, QStringLiteral("御霊前"));
        QTest::mouseClick(
            dialog.findChild<QPushButton *>(QStringLiteral("cmdReprint")), Qt::LeftButton);
    });
    EXPECT_EQ(design().names[0], QStringLiteral("鈴木一郎"));
    ASSERT_FALSE(shop.messages.shown.empty());
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("薄墨印刷"));
    // The print lands as a single PDF in the shop's PDF folder, and the reprint adds a fourth
    // history entry.
    EXPECT_EQ(QDir(shop.pdfFolder.path()).entryList({QStringLiteral("*.pdf")}).size(), 1);
    EXPECT_EQ(historyCount(), 4);
}

} // namespace
