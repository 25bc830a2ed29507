// Writing then reading any design the program can hold gives the same design.

#include "design/design_record.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using namespace yk::design;
using yk::test::DesignFixture;

namespace {

class RandomDesigns {
public:
    explicit RandomDesigns(const std::array<yk::catalog::PaperDef, 4> &papers, unsigned seed)
        : papers_(papers)
        , rng_(seed)
    {
    }

    SheetDesign next(const DefaultFaces &faces)
    {
        SheetDesign d;
        d.applyDefaultFaces(faces);
        if (chance(4))
            d.chooseNoInscription();
        else
            d.chooseRecentInscription(in(0, 3), multiLine());
        d.omoteSize = in(1, 300);
        d.omoteAutoSize = chance(2);
        d.omoteOffsetY = offset();

        for (QString &name : d.names)
            name = text(true);
        d.nameSize = size();
        d.nameAutoSize = chance(2);
        for (QString &reading : d.furigana)
            reading = text(false);
        d.furiSize = size();
        d.address = text(true);
        d.addressSize = size();
        d.company = text(true);
        d.companySize = size();
        d.title = text(true);
        d.titleSize = size();
        d.titleBeside = chance(2);
        d.centerMode = in(0, 2);
        d.nameSpacing = in(-20, 20);
        d.itemSpacing = in(0, 500);
        d.fitNames = in(0, 1);
        d.addressOffsetY = offset();
        d.companyOffsetY = offset();
        d.titleOffsetY = offset();
        d.namesOffsetY = offset();

        // Only the name and maker are stored; the rest comes from the recent
        // paper the record selects, or stays as the reading design had it.
        const int slot = in(-1, 3);
        if (slot >= 0)
            d.chooseRecentPaper(slot, papers_[static_cast<size_t>(slot)]);
        d.currentPaper.name = text(false);
        d.currentPaper.maker = text(false);
        d.copies = in(1, 99);
        d.designPrinter = text(true);
        d.savedDpiX = in(0, 2400);
        d.savedDpiY = in(0, 2400);

        d.soeText = multiLine();
        d.soeSize = size();
        d.soeAutoSize = chance(2);
        d.soeHorizontal = in(0, 1);
        d.soeOffsetX = offset();
        d.soeOffsetY = offset();

        for (size_t i = 0; i < 2; ++i) {
            d.textFree[i] = text(true);
            d.sizeFree[i] = size();
            d.freeDir[i] = in(0, 1);
            d.freeOffsetX[i] = offset();
            d.freeOffsetY[i] = offset();
        }
        for (size_t i = 0; i < 8; ++i) {
            d.free2Str[i] = text(true);
            d.free2X[i] = offset();
            d.free2Y[i] = offset();
        }
        d.free2Size = size();
        d.free2Dir = in(0, 1);

        for (TextStyle &s : d.styles) {
            s.fontName = QStringLiteral("@") + text(true) + QStringLiteral("体");
            s.colorIndex = in(0, 4);
            s.aspect = in(-7, 7);
        }

        d.photoFile = chance(3) ? QString() : QStringLiteral("P%1.jpg").arg(in(0, 99999));
        d.musubiFile = path();
        d.bkgdFile = path();
        d.templateFile = path();
        d.frameFile = path();
        d.logoFile = path();
        d.pictureFlags = in(0, 7);
        if (d.photoFile.isEmpty())
            d.pictureFlags &= ~kPhotoOn;
        d.photoX = offset();
        d.photoY = offset();
        d.photoSize = in(-10, 30);
        d.photoBright = in(-9, 9);
        d.templateX = offset();
        d.templateY = offset();
        d.templateSize = in(-10, 30);
        d.templateAsp = in(-5, 5);
        d.photoSizeBase = in(-20, 20);
        d.logoX = offset();
        d.logoY = offset();
        d.logoSize = in(1, 20);
        return d;
    }

private:
    int in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int oneIn) { return in(1, oneIn) == 1; }
    int size() { return chance(10) ? (chance(2) ? 1 : 300) : in(1, 300); }

    int offset()
    {
        switch (in(0, 9)) {
        case 0:
            return kOffsetMin;
        case 1:
            return kOffsetMax;
        case 2:
            return 0;
        default:
            return in(-6000, 6000);
        }
    }

    // One line of text; blanks at either end, commas and the code page's
    // extensions included. A double quote only where the line is kept raw.
    QString text(bool quoteAllowed)
    {
        static const QStringList pieces
            = {"山", "田", "太", "郎", "御", "祝", "寿", "髙", "﨑", "㈱", "①", "ｱ", "ｶﾞ", "A", "z",
                "0", " ", "　", ",", "－", "＂", "'", "#", "・", "ー", "（", "）", "〒", "Ⅲ"};
        QString t;
        const int n = in(0, 12);
        for (int i = 0; i < n; ++i)
            t += quoteAllowed && chance(15) ? QStringLiteral("\"")
                                            : pieces[in(0, int(pieces.size()) - 1)];
        return t;
    }

    QString multiLine()
    {
        QStringList lines;
        const int n = in(1, 4);
        for (int i = 0; i < n; ++i)
            lines << text(true);
        // A text in quotes of its own ("寿") must keep them.
        const QString joined = lines.join(QStringLiteral("\r\n"));
        return chance(4) ? u'"' + joined + u'"' : joined;
    }

    QString path()
    {
        return chance(3) ? QString() : QStringLiteral("/data/絵/") + text(false) + ".emf";
    }

    const std::array<yk::catalog::PaperDef, 4> &papers_;
    std::mt19937 rng_;
};

} // namespace

TEST(DesignRoundTrip, RandomDesignsComeBackUnchanged)
{
    DesignFixture f;
    RandomDesigns designs(f.papers, 20240501u);
    for (int i = 0; i < 300; ++i) {
        const SheetDesign written = designs.next(f.faces);
        SheetDesign back = f.freshDesign();
        ASSERT_TRUE(f.read(DesignFixture::recordOf(written), back).complete()) << "design " << i;
        ASSERT_EQ(DesignFixture::recordOf(back), DesignFixture::recordOf(written))
            << "design " << i;
        ASSERT_TRUE(back == written) << "design " << i;
    }
}

TEST(DesignRoundTrip, RecordsFollowingEachOtherStayInStep)
{
    DesignFixture f;
    RandomDesigns designs(f.papers, 7u);
    std::vector<SheetDesign> written;
    yk::platform::TextFileWriter out;
    for (int i = 0; i < 20; ++i) {
        written.push_back(designs.next(f.faces));
        writeDesign(out, written.back());
    }
    yk::platform::TextFileReader in(out.bytes());
    for (size_t i = 0; i < written.size(); ++i) {
        SheetDesign back = f.freshDesign();
        ASSERT_TRUE(readDesign(in, back, f.context()).complete()) << i;
        EXPECT_TRUE(back == written[i]) << i;
    }
    EXPECT_TRUE(in.atEnd());
}
