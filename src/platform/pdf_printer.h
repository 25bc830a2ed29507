#pragma once
// The built-in printer "PDF出力": always there, also on a machine without
// any printer, so a sheet can be composed and "printed" at once. Each job
// becomes a vector PDF (text stays text) in the folder PDF of the user's
// documents folder, named by the date and time of the job.

#include "platform/paper_table_printer.h"

#include <QPainter>

#include <memory>

class QPdfWriter;

namespace yk::platform {

class PdfPrinter : public PaperTablePrinter {
public:
    static const QString &printerName();
    // A5, B5, A4, B4, A3, A3ノビ, B3, A2 with their paper codes.
    static QList<PaperEntry> paperList();
    // <documents folder>/PDF
    static QString defaultFolder();
    static constexpr int kDpi = 720;

    explicit PdfPrinter(QString folder = defaultFolder());
    ~PdfPrinter() override;

    void setCopies(int copies) override { copies_ = copies; }
    QPainter *beginPage() override;
    bool newPage() override;
    bool endDocument() override;

    // The file the last ended job was written to.
    const QString &lastFile() const { return lastFile_; }

private:
    QString folder_;
    int copies_ = 1;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    QString partPath_;
    QString finalPath_;
    QString lastFile_;
};

} // namespace yk::platform
