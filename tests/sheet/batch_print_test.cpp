// A list of names printed one sheet per row: the list read in every
// encoding and separator a shop's spreadsheet writes, each row laid out as
// the window lays out the same texts typed in, refused rows left out with
// their reason, one job for the printer and one history entry per sheet.

#include "design/print_history.h"
#include "platform/code_page.h"
#include "print/sim_printers.h"
#include "sheet/batch_composer.h"
#include "sheet/batch_print.h"
#include "support/file_bytes.h"
#include "support/gui_app.h"
#include "support/history_file.h"
#include "support/shop_folder.h"

#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <thread>

using namespace yk;
using sheet::BatchField;

namespace {

// The second row quotes a company that contains the separator and leaves the inscription blank.
// The third row leaves the company and the copy count blank. Lines end in CRLF.
const QString kThreeRows = QStringLiteral("名前1,会社名,表書,枚数\r\n"
                                          "山田太郎,山田商事,御歳暮,1\r\n"
                                          "鈴木花子,\"鈴木工業, 本社\",,2\r\n"
                                          "佐藤一郎,,御礼,\r\n");

// The same three rows separated by tabs and ending in LF. The comma inside the company needs no
// quoting here, and the cells must come out identical to the comma version.
const QString kThreeRowsTab = QStringLiteral("名前1\t会社名\t表書\t枚数\n"
                                             "山田太郎\t山田商事\t御歳暮\t1\n"
                                             "鈴木花子\t鈴木工業, 本社\t\t2\n"
                                             "佐藤一郎\t\t御礼\t\n");

// Produces the bytes a spreadsheet file in that encoding would hold. Utf8Bom puts the UTF-8 byte
// order mark in front, and ShiftJis goes through platform::toSjis. The final empty return is
// reached only for a value outside the three cases.
QByteArray encoded(const QString &text, sheet::BatchEncoding encoding)
{
    switch (encoding) {
    case sheet::BatchEncoding::Utf8:
        return text.toUtf8();
    case sheet::BatchEncoding::Utf8Bom:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case sheet::BatchEncoding::ShiftJis:
        return platform::toSjis(text);
    }
    return {};
}

sheet::BatchList parsed(const QString &text)
{
    // The parser takes bytes, so the text is handed over as UTF-8. If no list comes back, a
    // nonfatal failure carries the parser's error and an empty list is returned, so the test fails
    // on its own checks rather than dereferencing an empty optional.
    const sheet::BatchListRead read = sheet::parseBatchList(text.toUtf8());
    EXPECT_TRUE(read.list) << read.error.toStdString();
    return read.list.value_or(sheet::BatchList {});
}

// What a page was drawn from: the document's design and layout at the time.
struct DrawnPage {
    design::SheetDesign design;
    render::NamesLayout layout;
};

// Pages that keep what the document held when each was begun.
class RecordedPages : public sheet::SheetPages {
public:
    // Holds a reference to the document, so an instance must not outlive it. Each test builds one
    // on doc() inside the test body.
    explicit RecordedPages(const sheet::SheetDocument &doc)
        : doc_(doc)
    {
    }
    QPainter *nextPage() override
    {
        // Ends the previous page before starting the next. The design and layout snapshot is taken
        // when the page begins, which is after printBatch has applied the row for that page. Every
        // page paints into the same QPicture, so only the snapshots are kept for checking.
        if (painter_.isActive())
            painter_.end();
        pages.push_back({doc_.design(), doc_.namesLayout()});
        painter_.begin(&picture_);
        return &painter_;
    }
    bool finish() override
    {
        // Succeeds only if a page was begun and its painter ended cleanly. When no page was ever
        // requested, the painter is inactive and finished stays false, which the refusal test
        // checks.
        finished = painter_.isActive() && painter_.end();
        return finished;
    }
    QString target() const override { return QStringLiteral("test"); }

    // Gets one entry per nextPage call. Its size is therefore the number of printed pages, with
    // each copy counted.
    std::vector<DrawnPage> pages;
    bool finished = false;

private:
    const sheet::SheetDocument &doc_;
    QPicture picture_;
    QPainter painter_;
};

class BatchPrintTest : public ::testing::Test {
protected:
    BatchPrintTest()
        : shop([] {
            // A single simulated inkjet that is also the default printer. printBatch without a
            // pages argument reaches it, and the cast in the job test relies on that.
            auto system = std::make_unique<platform::SimulatedPrinterSystem>();
            system->printers = {test::inkjet()};
            system->defaultName = test::inkjet().name;
            return system;
        }())
    {
    }
    void SetUp() override
    {
        // The GUI application has to exist before the shop loads and anything is laid out or
        // painted.
        test::guiApp();
        ASSERT_TRUE(shop.load());
        doc().editDesign().musubiFile.clear();
        // The layout is redone after the edit, so the document's layout matches its design before
        // any test reads either one.
        doc().layOutAll();
    }
    // Valid only after shop.load() has succeeded in SetUp.
    sheet::SheetDocument &doc() { return *shop.doc; }

    // The names layout of the design with these texts typed into it.
    render::NamesLayout typedLayout(const design::SheetDesign &d)
    {
        // Saves the design, lays out the given one, reads its layout, then restores the saved
        // design and lays out again. The window's state is therefore unchanged between calls. The
        // result is the layout typing those texts would give, worked out independently of
        // printBatch.
        const design::SheetDesign before = doc().design();
        doc().setDesign(d);
        doc().layOutAll();
        const render::NamesLayout layout = doc().namesLayout();
        doc().setDesign(before);
        doc().layOutAll();
        return layout;
    }

    test::ShopFolder shop;
};

} // namespace

TEST(BatchList, EveryEncodingAndSeparatorReadsTheSameRows)
{
    // There are six combinations: three encodings times two separators. Each must report the
    // encoding and separator it detected and give the same cells.
    for (const auto encoding :
        {sheet::BatchEncoding::Utf8, sheet::BatchEncoding::Utf8Bom, sheet::BatchEncoding::ShiftJis})
        for (const QChar separator : {QLatin1Char(','), QLatin1Char('\t')}) {
            const QString text = separator == u',' ? kThreeRows : kThreeRowsTab;
            // The failure label uses the encoding's integer value and the name of the separator.
            const std::string label = QStringLiteral("%1 %2")
                                          .arg(int(encoding))
                                          .arg(separator == u'\t' ? "tab" : "comma")
                                          .toStdString();
            const sheet::BatchListRead read = sheet::parseBatchList(encoded(text, encoding));
            ASSERT_TRUE(read.list) << label;
            const sheet::BatchList &list = *read.list;
            EXPECT_EQ(list.encoding, encoding) << label;
            EXPECT_EQ(list.separator, separator) << label;
            ASSERT_EQ(list.rows.size(), 3) << label;
            EXPECT_TRUE(list.unmappedColumns().isEmpty()) << label;
            EXPECT_EQ(list.cell(0, BatchField::Name1), QStringLiteral("山田太郎")) << label;
            EXPECT_EQ(list.cell(1, BatchField::Company), QStringLiteral("鈴木工業, 本社")) << label;
            EXPECT_EQ(list.cell(1, BatchField::Copies), QStringLiteral("2")) << label;
            EXPECT_EQ(list.cell(2, BatchField::Omote), QStringLiteral("御礼")) << label;
            // No column maps to Name2, so cell returns nullopt rather than an empty string.
            EXPECT_EQ(list.cell(2, BatchField::Name2), std::nullopt) << label;
        }
}

TEST(BatchList, HeadersQuotesAndUnknownColumns)
{
    // These headers cover full-width digits, a blank before the digit, hiragana and katakana
    // readings, and alternative words for the same field. 備考 maps to no field, and neither does
    // 名前7, which is past the sixth name.
    const struct {
        const char16_t *header;
        std::optional<BatchField> field;
    } headers[] = {
        {u"名前1", BatchField::Name1},
        {u"氏名", BatchField::Name1},
        {u"名前 ３", BatchField::Name3},
        {u"氏名6", BatchField::Name6},
        {u"フリガナ", BatchField::Furigana1},
        {u"ふりがな2", BatchField::Furigana2},
        {u"会社名", BatchField::Company},
        {u"役職", BatchField::Title},
        {u"住所", BatchField::Address},
        {u"表書き", BatchField::Omote},
        {u"添書", BatchField::Soe},
        {u"フリー１", BatchField::Free1},
        {u"フリー2", BatchField::Free2},
        {u"部数", BatchField::Copies},
        {u"備考", std::nullopt},
        {u"名前7", std::nullopt},
    };
    for (const auto &h : headers)
        EXPECT_EQ(sheet::batchFieldForHeader(QString::fromUtf16(h.header)), h.field)
            << QString::fromUtf16(h.header).toStdString();
    // A round trip over every field: the name batchFieldName gives must be read back as that same
    // field.
    for (int f = 0; f < sheet::kBatchFieldCount; ++f)
        EXPECT_EQ(sheet::batchFieldForHeader(sheet::batchFieldName(BatchField(f))), BatchField(f));

    // A quoted cell keeps separators, doubled quotes and line breaks; blank
    // lines are no rows; a column nobody knows waits for the operator.
    sheet::BatchList list = parsed(
        QStringLiteral("名前1,添書,宛名\n\n\"高橋 \"\"健\"\"\",\"一行目\n二行目\",様\n\n"));
    // Blank lines make no rows, and the quoted line break stays inside its cell. The data
    // therefore yields one row, even though it spans several lines.
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.cell(0, BatchField::Name1), QStringLiteral("高橋 \"健\""));
    EXPECT_EQ(list.unmappedColumns(), QStringList {QStringLiteral("宛名")});
    // Index 2 is the third column, 宛名. Once it is mapped, its cell is read as the title.
    list.mapColumn(2, BatchField::Title);
    EXPECT_EQ(list.cell(0, BatchField::Title), QStringLiteral("様"));
    const design::SheetDesign d = sheet::applyBatchRow(design::SheetDesign {}, list, 0);
    // The LF line break inside the cell comes back as CRLF in the design's soeText.
    EXPECT_EQ(d.soeText, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(d.title, QStringLiteral("様"));

    // Input of nothing but blank lines has no header row, so no list is returned.
    EXPECT_FALSE(sheet::parseBatchList(QByteArray("\n\n")).list);
}

TEST_F(BatchPrintTest, EachRowIsTheSheetTypedInOnePagePerCopy)
{
    // The design already carries an inscription, a company and a second name. The rows then show
    // which of these a blank cell replaces and which it keeps.
    doc().editDesign().chooseRecentInscription(0, QStringLiteral("御中元"));
    doc().editDesign().company = QStringLiteral("前の会社");
    doc().editDesign().names[1] = QStringLiteral("二人目");
    doc().layOutAll();
    const design::SheetDesign before = doc().design();
    const sheet::BatchList list = parsed(kThreeRows);

    RecordedPages pages(doc());
    sheet::BatchPrintOptions options;
    // record = false keeps these sheets out of the print history file.
    options.record = false;
    // There are 4 pages for 3 sheets. The first row asks for 1 copy, the second for 2, and the
    // blank count on the third row prints once: 1 + 2 + 1 = 4.
    const sheet::BatchPrintResult result = sheet::printBatch(doc(), list, options, &pages);
    ASSERT_EQ(result.outcome, sheet::PrintOutcome::Printed);
    EXPECT_EQ(result.sheets, 3);
    EXPECT_EQ(result.pages, 4);
    EXPECT_TRUE(result.refused.isEmpty());
    EXPECT_TRUE(pages.finished);

    // Row two fills two pages. Its blank inscription keeps the design's 御中元, but row three's blank
    // company empties the company instead of keeping 前の会社.
    const struct {
        const char16_t *name, *company, *omote;
    } expected[] = {{u"山田太郎", u"山田商事", u"御歳暮"},
        {u"鈴木花子", u"鈴木工業, 本社", u"御中元"}, // blank: the design's own
        {u"鈴木花子", u"鈴木工業, 本社", u"御中元"}, {u"佐藤一郎", u"", u"御礼"}};
    ASSERT_EQ(pages.pages.size(), std::size(expected));
    for (size_t i = 0; i < pages.pages.size(); ++i) {
        const design::SheetDesign &d = pages.pages[i].design;
        EXPECT_EQ(d.names[0], QString::fromUtf16(expected[i].name)) << i;
        EXPECT_EQ(d.names[1], QStringLiteral("二人目")) << i; // no column: kept
        EXPECT_EQ(d.company, QString::fromUtf16(expected[i].company)) << i;
        EXPECT_EQ(d.omoteText, QString::fromUtf16(expected[i].omote)) << i;
        // Rebuilds each sheet from the design as it was before printing, changing only the three
        // texts. Each page's layout is then compared with the layout the window would make for the
        // same input.
        design::SheetDesign typed = before;
        typed.names[0] = d.names[0];
        typed.company = d.company;
        typed.omoteText = d.omoteText;
        const render::NamesLayout layout = typedLayout(typed);
        EXPECT_EQ(pages.pages[i].layout, layout) << i;
        EXPECT_GT(layout.names.length, 0) << i;
    }
    // The first and last rows have different texts, so their layouts must differ. This check fails
    // if every page carries the same layout.
    EXPECT_NE(pages.pages[0].layout, pages.pages[3].layout);
    // The operator's sheet is back as it was.
    EXPECT_EQ(doc().design(), before);
}

TEST_F(BatchPrintTest, BadRowsAreRefusedWithTheirReasonAndTheOthersPrint)
{
    // With automatic sizing off and the name size fixed at 60, the 40-character name has no way to
    // shrink to fit.
    doc().editDesign().chooseRecentInscription(0, QStringLiteral("御祝"));
    doc().editDesign().nameAutoSize = false;
    doc().editDesign().nameSize = 60;
    doc().layOutAll();
    const QString longName(40, QChar(u'長'));
    // Row 0 prints. Row 1 uses a character outside the code page, row 2 gives a copy count that is
    // not a number, and row 3 is too long. Row 4's full-width １ is accepted as a count of one.
    const sheet::BatchList list = parsed(QStringLiteral("名前1,枚数\n"
                                                        "山田太郎,1\n"
                                                        "𠮷田花子,1\n"
                                                        "佐藤一郎,たくさん\n"
                                                        "%1,1\n"
                                                        "鈴木次郎,１\n")
                                             .arg(longName));
    sheet::BatchPrintOptions options;
    options.record = false;
    RecordedPages pages(doc());
    const sheet::BatchPrintResult result = sheet::printBatch(doc(), list, options, &pages);
    ASSERT_EQ(result.outcome, sheet::PrintOutcome::Printed);
    EXPECT_EQ(result.sheets, 2);
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_EQ(pages.pages[0].design.names[0], QStringLiteral("山田太郎"));
    EXPECT_EQ(pages.pages[1].design.names[0], QStringLiteral("鈴木次郎"));
    ASSERT_EQ(result.refused.size(), 3);
    const struct {
        int row;
        const char16_t *reason;
    } refusals[] = {{1, u"名前1の「𠮷」(U+20BB7) は外字を作らないと印刷できません。"},
        {2, u"枚数「たくさん」は 1 から 99 の数で書いてください。"},
        {3, u"名前が用紙に収まりません"}};
    for (size_t i = 0; i < std::size(refusals); ++i) {
        // Refusal rows are indexed from 0 and listed in row order. Only the start of each reason
        // is compared, so any detail after it is free.
        EXPECT_EQ(result.refused[int(i)].row, refusals[i].row);
        EXPECT_TRUE(
            result.refused[int(i)].reason.startsWith(QString::fromUtf16(refusals[i].reason)))
            << result.refused[int(i)].reason.toStdString();
    }

    // An inscription face the computer lacks refuses every sheet with it.
    options.checks.knownFaces = {QStringLiteral("どこにもない書体")};
    // The options now hold a list of known faces that leaves out the inscription's face. All five
    // rows are refused, including those already refused for other reasons, and the last refusal
    // names the inscription face.
    RecordedPages none(doc());
    const sheet::BatchPrintResult noFace = sheet::printBatch(doc(), list, options, &none);
    EXPECT_EQ(noFace.sheets, 0);
    ASSERT_EQ(noFace.refused.size(), 5);
    EXPECT_TRUE(noFace.refused.back().reason.startsWith(QStringLiteral("表書の書体「")))
        << noFace.refused.back().reason.toStdString();
    // No page was ever begun, so finish has no painting to end and reports false.
    EXPECT_FALSE(none.finished); // nothing to hand over
}

TEST_F(BatchPrintTest, OneJobOnThePrinterEachSheetInTheHistoryAndCancelBetweenSheets)
{
    const sheet::BatchList list = parsed(kThreeRows);
    sheet::BatchPrintOptions options;
    // With no pages argument, the sheets go to the document's own printer.
    const sheet::BatchPrintResult result = sheet::printBatch(doc(), list, options);
    ASSERT_EQ(result.outcome, sheet::PrintOutcome::Printed);
    auto *printer = dynamic_cast<platform::SimulatedPrinter *>(doc().printers().printer());
    ASSERT_TRUE(printer);
    // All 4 pages form one job with a copy count of 1. The repeated row's copies are therefore
    // separate pages, not a printer copy count.
    EXPECT_EQ(printer->pages().size(), 4);
    EXPECT_EQ(printer->copies(), 1);
    const auto history = test::historyEntries(
        test::readWholeFile(shop.paths.file(design::PrintHistory::fileName())));
    // The history gets one entry per sheet rather than per page: 3 entries for 4 pages.
    EXPECT_EQ(history.size(), 3u);

    // Stopped after the first sheet: that one goes out, the rest do not.
    int told = 0;
    // Returning false after the first sheet cancels the batch. The total is 2 because only two
    // rows are chosen.
    options.progress = [&](int done, int total) {
        EXPECT_EQ(total, 2);
        told = done;
        return false;
    };
    // Rows print in the order given, so the one sheet that goes out is row 2. Its blank count
    // makes one page, taking the printer from 4 pages to 5.
    options.rows = {2, 0};
    const sheet::BatchPrintResult cancelled = sheet::printBatch(doc(), list, options);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.sheets, 1);
    EXPECT_EQ(printer->pages().size(), 5);
}

TEST_F(BatchPrintTest, AWorkerComposesTheSameSheetOnACopyOfTheDocument)
{
    doc().editDesign().chooseRecentInscription(0, QStringLiteral("御歳暮"));
    doc().layOutAll();
    const sheet::BatchList list = parsed(kThreeRows + QStringLiteral("𠮷田花子,,,\n"));
    // The seed is taken from the document on this thread. The worker builds its own composer from
    // the seed and never touches doc().
    const sheet::BatchSeed seed(doc());
    std::vector<sheet::BatchComposer::Composed> composed;
    std::thread worker([&] {
        sheet::BatchComposer composer(seed);
        for (int r = 0; r < list.rows.size(); ++r)
            composed.push_back(composer.compose(list, r));
    });
    // The worker alone fills composed, and it is read only after the join.
    worker.join();

    const design::SheetDesign base = doc().design();
    ASSERT_EQ(composed.size(), 4u);
    for (int r = 0; r < 4; ++r) {
        // composeBatchSheet applies the row to the document itself. drawnPreview(doc()) then draws
        // that same sheet, which the worker's picture must equal.
        const sheet::BatchSheet here = sheet::composeBatchSheet(doc(), base, list, r, {});
        EXPECT_EQ(composed[size_t(r)].sheet.refusal, here.refusal) << r;
        EXPECT_EQ(composed[size_t(r)].sheet.copies, here.copies) << r;
        EXPECT_EQ(composed[size_t(r)].picture, sheet::drawnPreview(doc())) << r;
    }
    // The fourth row, 𠮷田花子, has a name outside the code page, so both ways of composing must
    // refuse it.
    EXPECT_FALSE(composed[3].sheet.printable());
}
