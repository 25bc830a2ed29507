#include "sheet/picture_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace yk;

TEST(PictureFiles, AStoredPathIsReadByItsNameInsideTheFolder)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    for (const char *name : {"knot.emf", "Mixed.SVG"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char *stored;
        QString expected; // empty: names no file
    };
    const Case cases[] = {
        {"knot.emf", folder.filePath("knot.emf")},
        {"C:\\NOSHI\\MUSUBI\\knot.emf", folder.filePath("knot.emf")},
        {"/home/other/yuikaza/Musubi/knot.emf", folder.filePath("knot.emf")},
        {"C:\\NOSHI\\MUSUBI\\KNOT.EMF", folder.filePath("knot.emf")}, // case from Windows
        {"mixed.svg", folder.filePath("Mixed.SVG")},
        {"../../../etc/passwd", folder.filePath("passwd")},
        {"..\\..\\secret.jpg", folder.filePath("secret.jpg")},
        {"gone.emf", folder.filePath("gone.emf")},
        {"/etc/", QString()},
        {"..", QString()},
        {"C:\\x\\.", QString()},
        {"", QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sheet::pictureFileIn(folder.path(), QString::fromUtf8(c.stored)), c.expected)
            << c.stored;
}
