// Dragging the sheet's elements with the mouse on the preview and in the
// zoom window. Every drop is checked twice: in the design's offsets (the
// preview pixels times the dots per pixel, halves to even) and on the page
// yuikaza-render lays out from the saved design, where the element must
// stand exactly that many printer dots further (within one dot).

#include "cli/render_run.h"
#include "design/last_design_file.h"
#include "support/full_sheet_texts.h"
#include "ui/modal_helper.h"
#include "ui/preview_drag.h"
#include "ui/window_fixture.h"
#include "ui/zoom_window.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>

using namespace yk;
using render::SheetElement;

namespace {

// Where an element stands on the printed page, in dots.
QPoint placeOnPage(const QJsonObject &layout, const QString &element, int line)
{
    QJsonValue r = layout["elements"].toObject()[element];
    if (r.isArray())
        r = r.toArray()[line];
    return QPoint(r["left"].toInt(), r["top"].toInt());
}

class PreviewDragTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        design::SheetDesign d = design();
        test::fillFullSheetTexts(d);
        d.address = QStringLiteral("東京都中央区");
        d.free2Str[3] = QStringLiteral("寿");
        d.logoFile = test::factoryPicture("OrgLogo/サンプルロゴ.emf");
        addSamplePhoto(d);
        d.nameAutoSize = true;
        d.logoX = -400;
        d.logoY = 900;
        useDesign(d);
        // Then kept as fitted: the layout must not fit the sizes again
        // around a moved element, so a move is a move and nothing else.
        doc().editDesign().nameAutoSize = false;
        doc().editDesign().omoteAutoSize = false;
        doc().editDesign().soeAutoSize = false;
        openWindow();
    }

    // A point of the preview on which a press takes the element.
    std::optional<QPoint> pointOn(const render::ElementRects &rects, const QRect &area,
        SheetElement element, int line, bool editingTemplate = false)
    {
        const render::ElementRect &r = rects.rect(element, line);
        for (int y = r.top + 1; y < r.top + r.height; y += 2)
            for (int x = r.left + 1; x < r.left + r.width; x += 2) {
                if (x <= 0 || y <= 0 || x >= area.width() - 1 || y >= area.height() - 1)
                    continue;
                const auto hit = render::hitTest(rects, x, y, editingTemplate);
                if (hit && hit->element == element && hit->line == line)
                    return area.topLeft() + QPoint(x, y);
            }
        return std::nullopt;
    }
    void drag(QWidget *view, QPoint from, QPoint by)
    {
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, from + by / 2);
        QTest::mouseMove(view, from + by);
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + by);
    }
    QJsonObject layoutOfSaved(const QString &name)
    {
        const QString path = shop.folder.filePath(name);
        EXPECT_TRUE(design::saveLastDesign(path, design()));
        const test::RenderRun run = test::runRender({"--data-dir", shop.folder.path(), "--printer",
            QStringLiteral("PDF出力"), path, "--layout"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }
};

TEST_F(PreviewDragTest, EachElementMovesOnPaperByTheDotsItWasDraggedOnScreen)
{
    ui::PreviewWidget *preview = window->preview();
    const QRect area = preview->sheetRect();
    const double s = double(doc().page().geometry.pageHeightDots) / area.height();
    const QPoint by(13, 9);
    const int dx = core::roundInt(s * by.x());
    const int dy = core::roundInt(s * by.y());
    // The offset fields each element's drop writes, read as (x, y).
    const struct {
        SheetElement element;
        int line;
        const char *json;
        bool sideways;
        std::function<QPoint(const design::SheetDesign &)> offset;
    } cases[] = {
        {SheetElement::Omote, 0, "Omote", false, [](auto &d) { return QPoint(0, d.omoteOffsetY); }},
        {SheetElement::Address, 0, "Address", false,
            [](auto &d) { return QPoint(0, d.addressOffsetY); }},
        {SheetElement::Company, 0, "Company", false,
            [](auto &d) { return QPoint(0, d.companyOffsetY); }},
        {SheetElement::Title, 0, "Title", false, [](auto &d) { return QPoint(0, d.titleOffsetY); }},
        {SheetElement::Names, 0, "Names", false, [](auto &d) { return QPoint(0, d.namesOffsetY); }},
        {SheetElement::Soe, 0, "Soe", true,
            [](auto &d) { return QPoint(d.soeOffsetX, d.soeOffsetY); }},
        {SheetElement::FreeText0, 0, "FreeText0", true,
            [](auto &d) { return QPoint(d.freeOffsetX[0], d.freeOffsetY[0]); }},
        {SheetElement::FreeText1, 0, "FreeText1", true,
            [](auto &d) { return QPoint(d.freeOffsetX[1], d.freeOffsetY[1]); }},
        {SheetElement::Free2Line, 3, "Free2Line", true,
            [](auto &d) { return QPoint(d.free2X[3], d.free2Y[3]); }},
        {SheetElement::Photo, 0, "Photo", true, [](auto &d) { return QPoint(d.photoX, d.photoY); }},
        {SheetElement::Logo, 0, "Logo", true, [](auto &d) { return QPoint(d.logoX, d.logoY); }},
    };
    QJsonObject before = layoutOfSaved(QStringLiteral("before.def"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const std::optional<QPoint> at = pointOn(doc().elementRects(), area, c.element, c.line);
        ASSERT_TRUE(at.has_value());
        const QPoint offset = c.offset(design());
        drag(preview, *at, by);
        const QPoint moved(c.sideways ? dx : 0, dy);
        EXPECT_EQ(c.offset(design()) - offset, moved);

        const QJsonObject after = layoutOfSaved(QStringLiteral("after.def"));
        const QPoint onPaper
            = placeOnPage(after, c.json, c.line) - placeOnPage(before, c.json, c.line);
        EXPECT_LE(std::abs(onPaper.x() - moved.x()), 1) << onPaper.x() << " " << moved.x();
        EXPECT_LE(std::abs(onPaper.y() - moved.y()), 1) << onPaper.y() << " " << moved.y();
        // The preview's rectangle followed: a press at the new place takes it.
        EXPECT_TRUE(pointOn(doc().elementRects(), area, c.element, c.line).has_value());
        before = after;
    }
}

// While the button is held only the drag picture moves (up and down alone
// for the names); the design changes at the release. A press beside every
// element starts nothing.
TEST_F(PreviewDragTest, TheDesignChangesOnlyWhenTheElementIsDropped)
{
    ui::PreviewWidget *preview = window->preview();
    const QRect area = preview->sheetRect();
    auto *overlay = preview->findChild<ui::DragOverlay *>(QStringLiteral("dragOverlay"));
    ASSERT_NE(overlay, nullptr);
    const std::optional<QPoint> at = pointOn(doc().elementRects(), area, SheetElement::Names, 0);
    ASSERT_TRUE(at.has_value());
    const design::SheetDesign before = design();
    const render::ElementRect r = doc().elementRects().rect(SheetElement::Names);

    QTest::mousePress(preview, Qt::LeftButton, {}, *at);
    QTest::mouseMove(preview, *at + QPoint(40, 25));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->pictureRect().topLeft(), QPoint(r.left, r.top + 25));
    EXPECT_EQ(design(), before);
    // Dropped below the preview: at the nearest point inside it.
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(at->x(), area.bottom() + 300));
    EXPECT_FALSE(overlay->isVisible());
    const double s = double(doc().page().geometry.pageHeightDots) / area.height();
    EXPECT_EQ(design().namesOffsetY,
        before.namesOffsetY + core::roundInt(s * (area.height() - 1 - (at->y() - area.top()))));

    const design::SheetDesign dropped = design();
    drag(preview, area.topLeft() + QPoint(2, 2), QPoint(58, 58));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(design(), dropped);
}

// With the template tab of the photo panel shown, a drag on the photo moves
// the template inside it: by 2000 for a photo width on the screen.
TEST_F(PreviewDragTest, OnTheTemplateTabTheTemplateMovesInsideThePhoto)
{
    design::SheetDesign d = design();
    d.applyTemplate(test::factoryPicture("OrgTemplate/円.emf"));
    d.templateSize = 14;
    useDesign(d);
    click("lblPhoto");
    find<QTabWidget>("SSTabPhoto")->setCurrentIndex(1);
    ui::PreviewWidget *preview = window->preview();
    const QRect area = preview->sheetRect();
    const std::optional<QPoint> at
        = pointOn(doc().elementRects(), area, SheetElement::Template, 0, true);
    ASSERT_TRUE(at.has_value());
    const double s = double(doc().page().geometry.pageHeightDots) / area.height();
    const int pw = core::roundInt(doc().pictureSizes().photoWidth / s);
    const int photoX = design().photoX;

    QTest::mousePress(preview, Qt::LeftButton, {}, *at);
    QTest::mouseMove(preview, *at + QPoint(pw / 4, 0));
    // The template follows the pointer at once.
    EXPECT_EQ(design().templateX, int(pw / 4 * 2000LL / pw));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, *at + QPoint(pw / 4, 0));
    EXPECT_EQ(design().templateX, int(pw / 4 * 2000LL / pw));
    EXPECT_EQ(design().templateY, 0);
    EXPECT_EQ(design().photoX, photoX);

    // On the photo tab the whole photo moves.
    find<QTabWidget>("SSTabPhoto")->setCurrentIndex(0);
    drag(preview, *pointOn(doc().elementRects(), area, SheetElement::Photo, 0), {10, 0});
    EXPECT_EQ(design().photoX, photoX + core::roundInt(s * 10));
}

// A double-click opens the zoom window; a drag there is in its own pixels;
// a double-click there closes it, and the preview takes the element at its
// new place.
TEST_F(PreviewDragTest, TheZoomWindowDragsAtItsOwnScaleAndClosesOnADoubleClick)
{
    ui::PreviewWidget *preview = window->preview();
    const design::SheetDesign before = design();
    int moved = 0;
    bool opened = false;
    test::onNextModal([&](QWidget *modal) {
        opened = true;
        EXPECT_EQ(modal->objectName(), QStringLiteral("frmZoom"));
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("拡大表示"));
        auto *zoom = modal->findChild<ui::ZoomPicture *>(QStringLiteral("picZoom"));
        ASSERT_NE(zoom, nullptr);
        QCoreApplication::processEvents();
        const QRect area = zoom->sheetArea();
        EXPECT_GT(area.height(), preview->sheetRect().height() / 2);
        const std::optional<QPoint> at
            = pointOn(zoom->elementRects(), area, SheetElement::Names, 0);
        ASSERT_TRUE(at.has_value());
        drag(zoom, *at, {30, 20});
        moved = core::roundInt(double(doc().page().geometry.pageHeightDots) / area.height() * 20);
        // The zoom window's rectangles followed the drop.
        EXPECT_TRUE(pointOn(zoom->elementRects(), area, SheetElement::Names, 0).has_value());
        QTest::mouseDClick(zoom, Qt::LeftButton, {}, area.topLeft() + QPoint(2, 2));
    });
    QTest::mouseDClick(preview, Qt::LeftButton, {}, preview->sheetRect().topLeft() + QPoint(2, 2));
    ASSERT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(design().namesOffsetY, before.namesOffsetY + moved);
    EXPECT_EQ(design().addressOffsetY, before.addressOffsetY);
    const render::ElementRects fresh = doc().elementRectsFor(doc().viewSize());
    const render::ElementRect &now = doc().elementRects().rect(SheetElement::Names);
    const render::ElementRect &expected = fresh.rect(SheetElement::Names);
    EXPECT_EQ(QRect(now.left, now.top, now.width, now.height),
        QRect(expected.left, expected.top, expected.width, expected.height));
}

} // namespace
