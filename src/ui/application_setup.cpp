/*
 * Prepares the application once at start: Qt's Japanese base texts, one Japanese interface face
 * with a 10-point floor, the desktop entry name and the themed window icon. setUpApplication runs
 * the other steps in that order. A step that finds nothing leaves Qt's default in place rather
 * than stopping the program.
 */
#include "ui/application_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace yk::ui {

bool installQtTranslations(QCoreApplication &app)
{
    // Parented to app so it lives as long as the application; a failed load deletes it at once,
    // since nothing else would hold it.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString interfaceFamily()
{
    const QStringList installed = QFontDatabase::families();
    // The list order is the preference: the first installed face wins, compared regardless of
    // case.
    for (const QString &family :
        {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAexGothic")})
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return QString();
}

QString setInterfaceFont()
{
    const QString family = interfaceFamily();
    if (family.isEmpty())
        return family;
    QFont font = QApplication::font();
    font.setFamilies({family});
    // pointSizeF() is -1 for a pixel-sized font, which is then kept as it is; otherwise 9 points
    // becomes 10 and 11 stays 11.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(10.0, font.pointSizeF()));
    QApplication::setFont(font);
    return family;
}

void setUpApplication(QApplication &app)
{
#ifdef YK_VERSION
    QCoreApplication::setApplicationVersion(QStringLiteral(YK_VERSION));
#endif
    installQtTranslations(app);
    setInterfaceFont();
    // The menu entry and the icon an install puts under share/ (the desktop
    // ties the windows to the entry by its name).
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.yuikaza.Yuikaza"));
    const QIcon icon = QIcon::fromTheme(QStringLiteral("jp.yuikaza.Yuikaza"));
    if (!icon.isNull())
        app.setWindowIcon(icon);
}

} // namespace yk::ui
