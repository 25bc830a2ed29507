/*
 * Runs a scan on a worker thread while a modal progress dialog keeps the event loop running. The
 * scanner's progress callback runs on the worker and posts each value to the dialog as a queued
 * call. The thread's finished signal, also queued, closes the dialog with Accepted. Cancelling
 * only asks the scanner to stop, and the dialog stays open until the thread ends.
 */
#include "ui/scan_dialog.h"

#include "ui/accessible_names.h"
#include "ui/form_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace yk::ui {

namespace {

class ScanProgressDialog : public QDialog {
public:
    ScanProgressDialog(QWidget *parent, platform::Scanner &scanner)
        : QDialog(parent)
        , scanner_(scanner)
    {
        setObjectName(QStringLiteral("frmScan"));
        setWindowTitle(QStringLiteral("スキャナ"));
        auto *layout = new QVBoxLayout(this);
        label_ = new QLabel(QStringLiteral("スキャナから写真を取り込んでいます…"), this);
        layout->addWidget(label_);
        bar_ = new QProgressBar(this);
        bar_->setRange(0, 0); // busy until the scanner tells the size
        bar_->setMinimumWidth(320);
        layout->addWidget(bar_);
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        cancel_ = makeButton(this, QStringLiteral("cmdScanCancel"), QStringLiteral("キャンセル"),
            QStringLiteral("取り込みをやめます"));
        connect(cancel_, &QPushButton::clicked, this, &ScanProgressDialog::reject);
        row->addWidget(cancel_);
        layout->addLayout(row);
        nameControlsForAccessibility(this);
    }

    // A negative value switches the bar back to busy. Otherwise the value is in thousandths, so
    // 250 fills a quarter of the bar.
    void showProgress(int permille)
    {
        if (permille < 0) {
            bar_->setRange(0, 0);
            return;
        }
        bar_->setRange(0, 1000);
        bar_->setValue(permille);
    }

    // Cancelling asks the scanner to stop; the window closes when it has.
    void reject() override
    {
        // Escape also reaches reject, so a second cancel, by either route, is ignored.
        if (cancelling_)
            return;
        cancelling_ = true;
        label_->setText(QStringLiteral("取り込みをやめています…"));
        cancel_->setEnabled(false);
        scanner_.cancel();
    }

    // done is called directly, bypassing the overridden reject, so this close is not turned into
    // another cancel request.
    void finish() { QDialog::done(Accepted); }

private:
    platform::Scanner &scanner_;
    QLabel *label_;
    QProgressBar *bar_;
    QPushButton *cancel_;
    bool cancelling_ = false;
};

} // namespace

platform::ScanOutcome scanWithProgress(QWidget *parent, const platform::ScanRequest &request)
{
    platform::Scanner scanner;
    platform::ScanOutcome outcome;
    ScanProgressDialog dialog(parent, scanner);
    // The thread captures scanner, outcome, request and dialog by reference. This holds only
    // because the function waits for the thread before it returns.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        outcome = scanner.scan(request, [&dialog](int permille) {
            // The queued call runs showProgress on the dialog's thread, never on the worker.
            QMetaObject::invokeMethod(
                &dialog, [&dialog, permille] { dialog.showProgress(permille); },
                Qt::QueuedConnection);
        });
    }));
    // Queued, so finish runs in the dialog's event loop after exec has started.
    QObject::connect(worker.get(), &QThread::finished, &dialog, &ScanProgressDialog::finish,
        Qt::QueuedConnection);
    worker->start();
    dialog.exec();
    // The dialog only closes once the thread has finished; the wait is for
    // a close from outside (the session ending).
    if (!worker->isFinished()) {
        scanner.cancel();
        worker->wait();
    }
    // The worker wrote outcome, and it is read only after the thread has finished.
    return outcome;
}

} // namespace yk::ui
