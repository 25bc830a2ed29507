/*
 * Shows the About box. The box holds a picture cropped from the shipped knot artwork, the product
 * title, a version line, a notice and two buttons. The info button hands the maker's page to the
 * desktop browser. If that fails, the operator is told the address to open by hand. showAbout runs
 * the box modally and restores its placement before the run and saves it after. versionLine turns
 * a dotted version text into the displayed line and needs nothing else.
 */
#include "ui/about_dialog.h"

#include "core/app_paths.h"
#include "core/numeric.h"
#include "ui/browser_link.h"
#include "ui/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace yk::ui {

namespace {

const QString kPlacementKey = QStringLiteral("ABOUT");

// The product picture: the knot of the red and white mizuhiki the program
// ships, on paper, whatever the desktop's colours.
QPixmap productPicture(int height, qreal devicePixelRatio)
{
    QSvgRenderer svg(core::resourceFolder() + QStringLiteral("/artwork/Musubi/紅白蝶結び5本.svg"));
    // Artwork that cannot be read gives a null pixmap, and the constructor then hides the picture
    // label.
    if (!svg.isValid())
        return QPixmap();
    // The artwork is 2.4 times as wide as tall with the knot in the middle;
    // the middle third shows the knot and a little of the cords.
    const QRectF whole = svg.viewBoxF();
    // The crop is the middle third of the view box. For a 240×100 view box it starts at x = 120 −
    // 40 = 80 and is 80 wide. At a height of 128 that gives a width of round(128·80/100) = 102.
    const QRectF knot(
        whole.center().x() - whole.width() / 6, whole.top(), whole.width() / 3, whole.height());
    svg.setViewBox(knot);
    const QSize size(core::roundInt(height * knot.width() / knot.height()), height);
    // The pixmap is made in device pixels and marked with the ratio, so it lays out at its logical
    // size. With ratio 2, a 102×128 picture is 204×256 pixels.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A fixed paper colour rather than the palette, so the knot looks the same on light and dark
    // desktops.
    pixmap.fill(QColor(253, 252, 246));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter on a pixmap with a device pixel ratio works in logical coordinates, so the
    // logical size fills the whole pixmap.
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

QUrl makerInfoUrl()
{
    // The maker's page for shop notices (new papers, updates).
    return QUrl(QStringLiteral("https://www.mirayu.example/yuikaza/info/"));
}

QString versionLine(const QString &version)
{
    const QStringList parts = version.split(u'.');
    // A missing part and text that does not read as a number both count as 0. For example, "2.1"
    // gives "Version 2.1 Revision 0" and "1.x.5" gives "Version 1.0 Revision 5".
    auto part = [&parts](int i) { return i < parts.size() ? parts[i].trimmed().toUInt() : 0u; };
    return QStringLiteral("Version %1.%2 Revision %3").arg(part(0)).arg(part(1)).arg(part(2));
}

AboutDialog::AboutDialog(core::Messages &messages, QWidget *parent)
    : QDialog(parent)
    , messages_(messages)
{
    setWindowTitle(QStringLiteral("deruzuruvについて"));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    // Eight text lines high, so the picture scales with the dialog's font.
    const QPixmap pixmap = productPicture(fontMetrics().height() * 8, devicePixelRatioF());
    picture->setPixmap(pixmap);
    picture->setVisible(!pixmap.isNull());
    picture->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);

    auto *title = new QLabel(QStringLiteral("deruzuruv「ゆいかざ」"), this);
    title->setObjectName(QStringLiteral("lblVersion"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    title->setFont(titleFont);

#ifdef YK_VERSION
    // A version given when the program is built takes precedence over the application's own
    // version.
    const QString version = QStringLiteral(YK_VERSION);
#else
    const QString version = QCoreApplication::applicationVersion();
#endif
    auto *versionLabel = new QLabel(versionLine(version), this);
    versionLabel->setObjectName(QStringLiteral("lblVerno"));
    versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *notice
        = new QLabel(QStringLiteral("© ミラユ社　本プログラムの無断複製・転載を禁じます。\n"
                                    "本プログラムは Qt (LGPL v3) を使用しています。"),
            this);
    notice->setObjectName(QStringLiteral("Label1"));

    auto *info = new QPushButton(QStringLiteral("ミラユ社からのお知らせ"), this);
    info->setObjectName(QStringLiteral("cmdInfo"));
    info->setToolTip(makerInfoUrl().toString());
    // Without auto-default, a focused info button would take Enter from OK, the dialog's default.
    info->setAutoDefault(false);
    connect(info, &QPushButton::clicked, this, &AboutDialog::openMakerInfo);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(versionLabel);
    text->addSpacing(fontMetrics().height());
    text->addWidget(notice);
    text->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(fontMetrics().height());
    top->addLayout(text, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(info);
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    // The dialog is fixed to its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::openMakerInfo()
{
    if (openInBrowser(makerInfoUrl()))
        return;
    // The address is put in the message so the operator can open it by hand.
    messages_.tell(QStringLiteral("お知らせのページを開けませんでした。\n"
                                  "ブラウザで次のアドレスを開いてください。\n")
            + makerInfoUrl().toString(),
        windowTitle(), core::MessageIcon::Warning);
}

void showAbout(QWidget *parent, core::SettingsStore &settings, core::Messages &messages)
{
    AboutDialog about(messages, parent);
    // The placement is restored before the box is shown and saved after it closes, however it was
    // closed.
    restoreWindowPlacement(settings, kPlacementKey, &about);
    about.exec();
    saveWindowPlacement(settings, kPlacementKey, &about);
}

} // namespace yk::ui
