/*
 * Builds a design in which every field differs from its default and, where it can, from the
 * others, so that a field written to or read from the wrong record line shows up in a comparison.
 * The design record tests write it as their reference record and read records into copies of it.
 * Their expected lines and traced cases rely on the values set here.
 */
#include "design_fixture.h"

namespace yk::test {

using namespace design;

SheetDesign distinctDesign(const std::array<catalog::PaperDef, 4> &papers)
{
    SheetDesign d;
    // Recorded as omote slot 2; the text is then replaced with a two-line one, whose line break
    // the record writes as a tab.
    d.chooseRecentInscription(2, QStringLiteral("御歳暮"));
    d.omoteText = QStringLiteral("御歳暮\r\n山田");
    d.omoteSize = 77;
    d.omoteAutoSize = false;
    d.omoteOffsetY = -31;

    d.names = {QStringLiteral("山田 太郎"), QStringLiteral("花子"), QStringLiteral("一郎"),
        QStringLiteral("二郎"), QStringLiteral("三郎"), QStringLiteral("四郎")};
    d.nameSize = 33;
    d.nameAutoSize = true;
    d.furigana = {QStringLiteral("やまだ"), QStringLiteral("はなこ"), QStringLiteral("いちろう"),
        QStringLiteral("じろう"), QStringLiteral("さぶろう"), QStringLiteral("しろう")};
    d.furiSize = 14;
    d.address = QStringLiteral("東京都千代田区１－２－３");
    d.addressSize = 19;
    d.company = QStringLiteral("㈱髙﨑商店");
    d.companySize = 27;
    d.title = QStringLiteral("代表取締役");
    d.titleSize = 16;
    d.titleBeside = false;
    d.centerMode = 2;
    d.nameSpacing = -7;
    d.itemSpacing = 12;
    d.fitNames = 1;
    // Signs alternate, so a lost sign or two swapped offsets change the record.
    d.addressOffsetY = -11;
    d.companyOffsetY = 12;
    d.titleOffsetY = -13;
    d.namesOffsetY = 14;

    // Paper slot 1 takes recent paper 1, whose name and maker the record writes quoted.
    d.chooseRecentPaper(1, papers[1]);
    d.copies = 5;
    d.designPrinter = QStringLiteral("EPSON PX-105");
    // Unequal, so the two items of the line they share cannot be confused.
    d.savedDpiX = 360;
    d.savedDpiY = 180;

    d.soeText = QStringLiteral("今後とも\r\nよろしく");
    d.soeSize = 44;
    d.soeAutoSize = false;
    d.soeHorizontal = 1;
    d.soeOffsetX = 299;
    d.soeOffsetY = -5;

    d.textFree = {QStringLiteral("自由一"), QStringLiteral("自由二")};
    d.sizeFree = {21, 22};
    d.freeDir = {1, 0};
    d.freeOffsetX = {-104, 17};
    d.freeOffsetY = {8, -9};
    // Each of the kFree2Lines lines gets its own text and position, giving an X list rising from
    // 100 and a Y list falling from -200.
    for (int i = 0; i < kFree2Lines; ++i) {
        const auto k = static_cast<size_t>(i);
        d.free2Str[k] = QStringLiteral("二行%1").arg(i);
        d.free2X[k] = 100 + i;
        d.free2Y[k] = -200 - i;
    }
    d.free2Size = 23;
    d.free2Dir = 1;

    int i = 0;
    // The running index makes every element's face, ink and width step differ: faces numbered from
    // 0, inks cycling 1 to 4, width steps from -4 upwards, all in kAllTextElements order.
    for (TextElement e : kAllTextElements) {
        d.style(e).fontName = QStringLiteral("@書体%1").arg(i);
        d.style(e).colorIndex = 1 + i % 4;
        d.style(e).aspect = i - 4;
        ++i;
    }

    d.photoFile = QStringLiteral("P0001.jpg");
    d.musubiFile = QStringLiteral("/data/Musubi/m1.emf");
    d.bkgdFile = QStringLiteral("/data/Bkgd/b1.jpg");
    d.templateFile = QStringLiteral("/data/Template/t1.emf");
    d.frameFile = QStringLiteral("/data/Frame/f1.emf");
    d.logoFile = QStringLiteral("/data/Logo/l1.emf");
    // Photo and template on together, written as 3 in the first item of the picture line.
    d.pictureFlags = kPhotoOn | kTemplateOn;
    d.photoX = 645;
    d.photoY = 322;
    d.photoSize = 12;
    d.photoBright = -3;
    d.templateX = 55;
    d.templateY = -246;
    d.templateSize = 8;
    d.templateAsp = 2;
    d.photoSizeBase = 2;
    d.logoX = -40;
    d.logoY = 70;
    d.logoSize = 17;
    return d;
}

} // namespace yk::test
