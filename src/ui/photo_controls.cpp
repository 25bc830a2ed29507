/*
 * Connects the photograph buttons of the main window, found by object name, to the document's
 * photo commands; a button not found is left unconnected. Failures of a picture file, a scan or a
 * turn that come as ImageError are shown through the document's message box instead of leaving the
 * slot. The four move buttons share one timer: a press moves once and starts it, its ticks repeat
 * the move, and a release stops it. The file dialog reopens in the folder last chosen, starting
 * from the user's pictures folder.
 */
#include "ui/photo_controls.h"

#include "core/messages.h"
#include "pictures/image_error.h"
#include "sheet/element_moves.h"
#include "sheet/photo_commands.h"
#include "sheet/sheet_document.h"
#include "ui/main_window.h"
#include "ui/preview_widget.h"
#include "ui/scan_dialog.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace yk::ui {

namespace {

const QString kFileFailed = QStringLiteral("ファイルの読み込みに失敗しました。");
const QString kScanFailed = QStringLiteral("スキャナー取り込みに失敗しました。");

// The picture formats this Qt reads, as a file dialog filter.
QString pictureFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // Each format Qt can read becomes a "*.ext" pattern, all joined by spaces into one filter; the
    // all-files entry lets any other file be chosen as well.
    return QStringLiteral("画像ファイル (%1);;すべてのファイル (*)").arg(patterns.join(u' '));
}

} // namespace

PhotoControls::PhotoControls(MainWindow &window, sheet::SheetDocument &document)
    : QObject(&window)
    , window_(window)
    , document_(document)
    , repeat_(new QTimer(this))
{
    // Only the first file dialog opens here; each accepted choice replaces this folder.
    lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (QPushButton *b = button("cmdPicFile"))
        connect(b, &QPushButton::clicked, this, &PhotoControls::choosePhotoFile);
    if (QPushButton *b = button("cmdScan"))
        connect(b, &QPushButton::clicked, this, &PhotoControls::scanPhoto);
    if (QPushButton *b = button("cmdScanPaste"))
        connect(b, &QPushButton::clicked, this, [this] { sheet::placePhoto(document_); });
    if (QPushButton *b = button("cmdScanRemove"))
        connect(b, &QPushButton::clicked, this, [this] { sheet::removePhoto(document_); });
    if (QPushButton *b = button("cmdRTLeft"))
        connect(b, &QPushButton::clicked, this, [this] { turn(-1); });
    if (QPushButton *b = button("cmdRTRight"))
        connect(b, &QPushButton::clicked, this, [this] { turn(1); });

    // Each move button's step in pixels: up and left are negative, since screen y grows downward.
    const struct {
        const char *name;
        QPoint step;
    } moves[] = {{"cmdPFUp", {0, -1}}, {"cmdPFDown", {0, 1}}, {"cmdPFLeft", {-1, 0}},
        {"cmdPFRight", {1, 0}}};
    for (const auto &m : moves) {
        QPushButton *b = button(m.name);
        if (!b)
            continue;
        // Copied into a local so the lambda keeps the value, not a reference into this
        // constructor's array, which is gone once the constructor returns.
        const QPoint step = m.step;
        connect(b, &QPushButton::pressed, this, [this, step] { startMoving(step); });
        connect(b, &QPushButton::released, this, &PhotoControls::stopMoving);
    }
    connect(repeat_, &QTimer::timeout, this, [this] {
        repeat_->setInterval(kRepeatIntervalMs);
        moveOnce();
    });
}

QPushButton *PhotoControls::button(const char *name) const
{
    return window_.findChild<QPushButton *>(QString::fromLatin1(name));
}

void PhotoControls::choosePhotoFile()
{
    QFileDialog dialog(&window_, QStringLiteral("写真読み込み"), lastFolder_, pictureFilter());
    dialog.setObjectName(QStringLiteral("LEADDlg1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A dialog accepted with no file selected is handled like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return; // cancelled: the photograph stays as it was
    const QString path = dialog.selectedFiles().constFirst();
    // Remembered before loading, so the folder is kept even when the picture then fails to load.
    lastFolder_ = dialog.directory().absolutePath();
    openPhotoFile(path);
}

void PhotoControls::openPhotoFile(const QString &path)
{
    try {
        sheet::takePhotoFromFile(document_, path);
    } catch (const pictures::ImageError &e) {
        // The general failure line comes first, with the error's own description on the line under
        // it.
        document_.messages().tell(kFileFailed + u'\n' + e.description(), core::applicationTitle(),
            core::MessageIcon::Error);
    }
}

void PhotoControls::scanPhoto()
{
    platform::ScanRequest request;
    // The scanner named in the document's settings is the one asked for.
    request.source = document_.data().settings.scannerName;
    const platform::ScanOutcome outcome = scanWithProgress(&window_, request);
    switch (outcome.status) {
    case platform::ScanOutcome::Status::Cancelled:
    case platform::ScanOutcome::Status::NoScanner:
        return; // the operator knows; the photograph stays as it was
    case platform::ScanOutcome::Status::Failed:
        document_.messages().tell(kScanFailed + u'\n' + outcome.error, core::applicationTitle(),
            core::MessageIcon::Error);
        return;
    case platform::ScanOutcome::Status::Done:
        break;
    }
    try {
        // A scanned image the document cannot take is reported with the scan failure text, not the
        // file one.
        sheet::takePhotoImage(document_, outcome.image);
    } catch (const pictures::ImageError &e) {
        document_.messages().tell(kScanFailed + u'\n' + e.description(), core::applicationTitle(),
            core::MessageIcon::Error);
    }
}

void PhotoControls::turn(int quarterTurns)
{
    try {
        // -1 for the left button and 1 for the right one: one quarter turn per press.
        sheet::turnPhoto(document_, quarterTurns);
    } catch (const pictures::ImageError &e) {
        document_.messages().tell(
            e.description(), core::applicationTitle(), core::MessageIcon::Error);
    }
}

void PhotoControls::startMoving(QPoint step)
{
    // Shift is read once at the press, so pressing or releasing it during a hold changes nothing
    // until the next press; e.g. "cmdPFRight" with Shift held moves by (10, 0) per step.
    const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    step_ = shift ? step * 10 : step;
    moveOnce();
    // Starting with the delay also resets the interval that earlier ticks set to
    // kRepeatIntervalMs, so every new hold waits kRepeatDelayMs before it repeats.
    repeat_->start(kRepeatDelayMs);
}

void PhotoControls::moveOnce()
{
    // A tick that comes while a move is still being drawn is let go.
    if (moving_)
        return;
    moving_ = true;
    // Each step also passes the height of the sheet as the preview currently shows it.
    sheet::movePhotoBy(document_, step_.x(), step_.y(), window_.preview()->sheetRect().height());
    moving_ = false;
}

void PhotoControls::stopMoving()
{
    // Only the timer stops; step_ keeps its value until the next press sets it.
    repeat_->stop();
}

} // namespace yk::ui
