/*
 * Builds the printer information dialog from device metrics. Each line of the margin report
 * becomes one selectable label, and a close button sits at the right below them. showPrinterInfo
 * runs the dialog modally between restoring and saving its placement under a single key.
 */
#include "ui/printer_info_dialog.h"

#include "print/margin_report.h"
#include "ui/accessible_names.h"
#include "ui/form_parts.h"
#include "ui/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

PrinterInfoDialog::PrinterInfoDialog(const platform::DeviceMetrics &metrics, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPTEST"));
    setWindowTitle(QStringLiteral("プリンタ情報"));
    auto *layout = new QVBoxLayout(this);
    // There is one label per report line, so an empty report leaves only the close button.
    const QStringList lines = print::marginReportLines(print::marginReport(metrics));
    for (int i = 0; i < lines.size(); ++i) {
        auto *label = new QLabel(lines[i], this);
        // Object names count from 1: Label1 for the first line, Label2 for the second, and so on.
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    auto *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("閉じる"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so the operator cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    nameControlsForAccessibility(this);
}

void showPrinterInfo(
    QWidget *parent, const platform::DeviceMetrics &metrics, core::SettingsStore &settings)
{
    const QString key = QStringLiteral("PTEST");
    PrinterInfoDialog dialog(metrics, parent);
    // The placement is restored before exec, so the dialog opens where it was last. It is saved
    // after exec returns, however the dialog was closed.
    restoreWindowPlacement(settings, key, &dialog);
    dialog.exec();
    saveWindowPlacement(settings, key, &dialog);
}

} // namespace yk::ui
