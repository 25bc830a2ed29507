#pragma once
// "一括印刷": a list of names (a CSV file) printed one sheet per row from the
// sheet in the window. The rows show with a picture of each sheet, drawn
// on a worker thread from a copy of the design while the operator looks;
// rows that cannot be printed are marked with the reason and cannot be
// ticked. Columns the program does not know are mapped to a field here.
// "印刷" prints the ticked rows as one job, with the progress below and
// "中止" between two sheets.

#include "core/settings_store.h"
#include "sheet/batch_list.h"
#include "sheet/batch_print.h"

#include <QDialog>
#include <QImage>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class BatchDialog : public QDialog {
    Q_OBJECT
public:
    BatchDialog(sheet::SheetDocument &doc, core::SettingsStore *store, QWidget *parent = nullptr);
    ~BatchDialog() override;

    // Reads the list (the file button does this after its file dialog).
    bool openList(const QString &path);
    // What the last print did; nothing before one.
    const std::optional<sheet::BatchPrintResult> &printed() const { return printed_; }
    // True once every row of the list has its picture and its verdict.
    bool allComposed() const;

    void reject() override;

private:
    // The columns' fields changed: the rows are composed again.
    void recompose();
    void stopComposing();
    void showComposed(
        int generation, int row, const QString &refusal, int copies, const QImage &picture);
    void chooseFile();
    void fillMapping();
    void fillRows();
    void setAllTicks(bool on);
    void updateSummary();
    void print();
    QList<int> tickedRows() const;

    sheet::SheetDocument &doc_;
    core::SettingsStore *store_;
    std::optional<sheet::BatchList> list_;
    sheet::BatchChecks checks_;
    std::optional<sheet::BatchPrintResult> printed_;
    std::vector<QString> refusals_; // per row; empty: printable
    std::vector<int> copies_;
    std::vector<bool> composed_;

    std::thread worker_;
    std::atomic<bool> stopWorker_ {false};
    int generation_ = 0;
    bool printing_ = false;
    bool cancelPrint_ = false;

    QLineEdit *file_ = nullptr;
    QGroupBox *mapping_ = nullptr;
    QFormLayout *mappingForm_ = nullptr;
    QTableWidget *rows_ = nullptr;
    QLabel *summary_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QPushButton *print_ = nullptr;
    QPushButton *close_ = nullptr;
    QPushButton *all_ = nullptr;
    QPushButton *none_ = nullptr;
    QPushButton *browse_ = nullptr;
};

// Opens the dialog over the window (modal, at its last place).
void showBatchDialog(QWidget *parent, sheet::SheetDocument &doc, core::SettingsStore *store);

} // namespace yk::ui
