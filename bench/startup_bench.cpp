// The program's start, timed as a command: from main to the first painted
// main window, on a data folder with full catalogues (300 papers, 1000 front
// inscriptions). Target on the reference machine: under 0.5 s. Prints the
// time and exits with 1 when it is over the target (or the window never
// painted), so a script can run it as a check.
//
//   bench_startup            (a scratch data folder; QT_QPA_PLATFORM as set)

#include "catalog/paper_catalogue.h"
#include "platform/text_file.h"
#include "sheet/default_data_files.h"
#include "sheet/shop_data.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"
#include "ui/preview_widget.h"
#include "ui/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace yk;

namespace {

void fillCatalogues(const core::AppPaths &paths)
{
    sheet::restoreMissingDataFiles(paths);
    catalog::PaperCatalogue papers;
    for (int i = 0; i < catalog::PaperCatalogue::kSlots; ++i) {
        catalog::PaperDef &p = papers.at(i);
        p.name = QStringLiteral("のし紙%1号").arg(i + 1);
        p.maker = QStringLiteral("試験紙工");
        p.guideType = 1;
        p.width = 100 + i % 200;
        p.height = 150 + i % 150;
    }
    papers.recount();
    papers.save(paths.file(catalog::PaperCatalogue::kFileName));
    platform::TextFileWriter inscriptions;
    for (int i = 0; i < 1000; ++i)
        inscriptions.quotedLine({QStringLiteral("御祝%1").arg(i)});
    inscriptions.commit(paths.file(QStringLiteral("OMOTE.SDT")));
}

// Notes the first paint of the preview.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QElapsedTimer &clock)
        : clock_(clock)
    {
    }
    qint64 ms = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && ms < 0) {
            ms = clock_.elapsed();
            QTimer::singleShot(0, static_cast<QWidget *>(watched)->window(), &QWidget::hide);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer &clock_;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("YUZORINE_DATA_DIR", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const core::AppPaths paths(home.filePath(QStringLiteral("data")));
    QDir().mkpath(paths.dataFolder());
    fillCatalogues(paths);

    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yuzorine"));
    ui::setUpApplication(app);
    FirstPaint firstPaint(clock);
    ui::ProgramHooks hooks;
    hooks.windowShown
        = [&](ui::MainWindow &window) { window.preview()->installEventFilter(&firstPaint); };
    ui::runProgram(app, hooks);
    if (firstPaint.ms < 0) {
        std::printf("startup: the main window never painted\n");
        return 1;
    }
    std::printf("startup to the first painted window: %lld ms (target 500 ms)\n", firstPaint.ms);
    return firstPaint.ms <= 500 ? 0 : 1;
}
