// Every input that once made a reader crash, hang or misbehave under the
// fuzzer is kept in tests/data/fuzz-regressions/<target>/ and read again here
// through the same entry function the fuzz target calls. Each target also
// reads a few tiny inputs, so an entry that breaks is noticed without clang.

#include "entries/fuzz_entries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

using yk::fuzz::Target;

const QString &regressionFolder()
{
    static const QString folder = QStringLiteral(YK_TEST_DATA_DIR "/fuzz-regressions");
    return folder;
}

void run(const Target &target, const QByteArray &bytes)
{
    target.run(
        reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
}

class FuzzRegressions : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_fuzz";
        static char *args[] = {name, nullptr};
        static char **argv = args;
        yk::fuzz::initialise(&argc, &argv);
    }
};

TEST_F(FuzzRegressions, EveryFolderNamesATarget)
{
    const QStringList folders
        = QDir(regressionFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders)
        EXPECT_NE(yk::fuzz::findTarget(folder.toStdString()), nullptr) << folder.toStdString();
}

TEST_F(FuzzRegressions, SavedInputsReadAgain)
{
    int inputs = 0;
    for (const Target &target : yk::fuzz::targets()) {
        QDirIterator it(
            QDir(regressionFolder()).filePath(QString::fromLatin1(target.name)), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            run(target, file.readAll());
            ++inputs;
        }
    }
    RecordProperty("inputs", inputs);
}

TEST_F(FuzzRegressions, EveryTargetTakesTinyInputs)
{
    const QByteArray inputs[]
        = {QByteArray(), QByteArray(1, '\0'), QByteArray("\r\n\r\n\"\","), QByteArray(300, '\xff')};
    for (const Target &target : yk::fuzz::targets())
        for (const QByteArray &bytes : inputs) {
            SCOPED_TRACE(target.name);
            run(target, bytes);
        }
}

} // namespace
