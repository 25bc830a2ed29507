// Sheets drawn off the window's thread (the thumbnails of a folder, a batch of
// prints) while another thread draws too: two threads lay out and draw whole
// sheets at the same moment, starting with empty caches that they fill side
// by side, and every picture is the one the same sheet gives when drawn alone
// on one thread, pixel for pixel.

#include "layout_fixture.h"
#include "pictures/image_holder.h"
#include "platform/metafile.h"
#include "render/background_buffer.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/photo_layer.h"
#include "render/sheet_composition.h"
#include "render/side_texts_layout.h"
#include "support/busy_sheet.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

using namespace yk;
using namespace yk::render;

namespace {

struct Job {
    const char *what;
    QString face;
    bool printer; // the printer page (glyph outlines) or the preview (cached glyph images)
};

// The preview shows B4 on a 720 dpi printer 600 pixels high; the printer page
// is kept to 100 dpi so that the test stays quick.
const Job kJobList[] = {
    {"preview in Mincho", QStringLiteral("@ＭＳ Ｐ明朝"), false},
    {"printer page in Gothic and brush", QStringLiteral("@ＭＳ Ｐゴシック"), true},
};

struct Drawn {
    QImage image;
    LeftOut leftOut;
};

// Characters that no other text of the sheet has: each round draws eight of
// them as the company, so that every round measures, shapes and draws
// glyphs that no cache holds yet.
const QString kFreshCharacters
    = QStringLiteral("甲乙丙戊己庚辛壬癸丑寅卯辰巳午未酉戌亥春夏秋冬西南北松竹梅桜菊蘭"
                     "鶴亀龍虎鳳凰麒麟金銀銅鉄玉石岩砂海湖川池雪月鳥風林火陰雲霧雷電霜露");

// The sheet laid out as after a design was loaded, then composed.
Drawn drawSheet(const Job &job, int round)
{
    const PageGeometry page = test::pageFor(257, 364, job.printer ? 100 : test::kDpi);
    const QSize size = job.printer ? QSize(page.pageWidthDots, page.pageHeightDots)
                                   : QSize(core::roundInt(600.0 * 257 / 364), 600);
    core::AppSettings settings;
    settings.gridMode = 1;
    settings.shopNameText = QStringLiteral("ゆいかざ商店");
    design::SheetDesign design = test::busySheet(job.face);
    if (job.printer) {
        design.style(design::TextElement::Names).fontName = QStringLiteral("@FGP行書体CC-M");
        // The pictures' places are in printer dots.
        design.photoY = design.photoY * page.dotsPerInchY / test::kDpi;
        design.logoY = design.logoY * page.dotsPerInchY / test::kDpi;
    }
    design.currentPaper.flags = catalog::PaperDef::kFlagShopName;
    design.company = kFreshCharacters.mid(round * 8 % kFreshCharacters.size(), 8);

    NamesLayout names;
    fitOmoteSize(design, settings, page);
    fitNamesBlock(design, settings, page, names);
    layoutNamesBlock(design, settings, page, names);
    fitSoeSize(design, settings);
    fitFreeTexts(design, settings, page);
    pictures::ImageHolder photo;
    photo.setImage(test::busyPhotograph());

    SheetLayers layers;
    layers.design = &design;
    layers.settings = &settings;
    layers.names = &names;
    sizePhoto(layers.sizes, design, page.pageHeightDots, photo.image().size());
    sizeLogo(layers.sizes, design, page.pageHeightDots, pictureAspect(design.logoFile));
    layers.photo = &photo;
    PhotoLayer photoLayer;
    layers.photoLayer = &photoLayer;
    BackgroundBuffer background;
    if (job.printer) {
        layers.printerMargins = PrinterMargins {0, 0, page.pageHeightDots};
    } else {
        background.build(size.width(), size.height(),
            backgroundSettingsFor(design, settings, page, page.pageHeightDots));
        layers.background = &background;
    }

    Drawn drawn {test::whiteImage(size.width(), size.height()), {}};
    QPainter painter(&drawn.image);
    Surface surface(&painter, size.width(), size.height(), page, job.printer);
    drawn.leftOut = composeSheet(surface, layers);
    return drawn;
}

} // namespace

TEST(ConcurrentDrawing, TwoThreadsDrawWhatOneThreadDraws)
{
    test::guiApp();
    // In every round each thread draws one of the two sheets, the other
    // thread the other one, and then they swap: each sheet is drawn on both
    // threads, at the same time as the other sheet, while the caches fill.
    // The pictures are read afresh too.
    platform::Metafile::clearCache();
    constexpr int kThreads = 2;
    constexpr int kRounds = 3;
    constexpr int kJobs = int(std::size(kJobList));
    const auto jobOf = [](int thread, int drawing) { return (drawing + thread) % kJobs; };
    std::vector<std::vector<Drawn>> results(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kJobs * kRounds; ++i)
                results[t].push_back(drawSheet(kJobList[jobOf(t, i)], i / kJobs));
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    for (int i = 0; i < kJobs * kRounds; ++i) {
        for (int t = 0; t < kThreads; ++t) {
            const Job &job = kJobList[jobOf(t, i)];
            const Drawn alone = drawSheet(job, i / kJobs);
            ASSERT_TRUE(alone.leftOut.nothing()) << job.what;
            const Drawn &drawn = results[t][i];
            EXPECT_TRUE(drawn.leftOut.nothing()) << job.what << " on thread " << t;
            EXPECT_TRUE(drawn.image == alone.image)
                << job.what << " on thread " << t << ", round " << i / kJobs;
        }
    }
}
