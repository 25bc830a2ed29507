#pragma once
// The composing window on a new shop's data, offscreen at 1280 × 800, for
// the tests of its commands: widgets found by their names and clicked as
// the operator clicks them.

#include "core/settings_store.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"
#include "ui/preview_widget.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace yk::test {

inline QString factoryPicture(const char *path)
{
    return QStringLiteral(YK_SOURCE_DIR "/resources/factory/") + QString::fromUtf8(path);
}

inline QString samplePhoto()
{
    return QStringLiteral(YK_SOURCE_DIR "/tests/data/cli/photo.jpg");
}

class WindowTest : public ::testing::Test {
protected:
    ShopFolder shop;
    QTemporaryDir config;
    std::unique_ptr<core::IniSettingsStore> store;
    std::unique_ptr<ui::MainWindow> window;

    void SetUp() override
    {
        guiApplication();
        ASSERT_TRUE(shop.load());
        store = std::make_unique<core::IniSettingsStore>(config.filePath("yk.ini"));
    }
    // Called by each test once the design is as it wants it.
    void openWindow()
    {
        window = std::make_unique<ui::MainWindow>(shop.doc.get(), store.get());
        window->resize(1280, 800);
        window->show();
        QCoreApplication::processEvents();
    }

    sheet::SheetDocument &doc() { return *shop.doc; }
    const design::SheetDesign &design() const { return shop.doc->design(); }
    template <typename T> T *find(const QString &name) const
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString &name)
    {
        QAbstractButton *b = find<QAbstractButton>(name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(
            b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
    }
    // The design with a new photograph from the sample file in NPICT.
    void addSamplePhoto(design::SheetDesign &d, const QString &name = QStringLiteral("photo.jpg"))
    {
        QFile::copy(samplePhoto(), QDir(shop.paths.npict()).filePath(name));
        d.photoFile = name;
        d.pictureFlags |= design::kPhotoOn;
    }
    void useDesign(const design::SheetDesign &d)
    {
        doc().setDesign(d);
        doc().layOutAll();
    }
};

} // namespace yk::test
