#pragma once
// The print history as the shop's order book (frmHistory, "印刷履歴"): the
// printed sheets newest first with their thumbnails, searched by any text of
// the sheet and by the print date. "読込" (or a double-click) takes a sheet
// back into the window; "再印刷" does so and prints it again.

#include "core/settings_store.h"
#include "design/sheet_design.h"
#include "sheet/sheet_document.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace yk::ui {

class HistoryModel;

class HistoryDialog : public QDialog {
    Q_OBJECT
public:
    // `store` keeps the placement (may be null).
    HistoryDialog(sheet::SheetDocument &doc, core::SettingsStore *store, QWidget *parent = nullptr);
    ~HistoryDialog() override;

    // The design of the sheet chosen by "読込" or "再印刷".
    const std::optional<design::SheetDesign> &loaded() const { return loaded_; }
    // "再印刷" was pressed.
    bool reprint() const { return reprint_; }

    HistoryModel *model() const { return model_; }

    void done(int result) override;

private:
    void applyFilter();
    void updateButtons();
    void take(bool reprint);

    sheet::SheetDocument &doc_;
    core::SettingsStore *store_;
    HistoryModel *model_ = nullptr;
    std::optional<design::SheetDesign> loaded_;
    bool reprint_ = false;

    QLineEdit *search_ = nullptr;
    QCheckBox *period_ = nullptr;
    QDateEdit *from_ = nullptr;
    QDateEdit *to_ = nullptr;
    QLabel *count_ = nullptr;
    QTableView *table_ = nullptr;
    QPushButton *load_ = nullptr;
    QPushButton *print_ = nullptr;
};

} // namespace yk::ui
