#pragma once
// The pattern list (frmPattern, "パターン一覧"): the shop's patterns ten to a
// page with their thumbnails and names; the current design registered as a
// new pattern or over one, rows deleted and inserted, a pattern loaded into
// the design; in the extended mode the design written to a pattern file
// (*.ptn) and one read back. Closing it in any way compacts the store when
// the table changed.

#include "core/settings_store.h"
#include "design/sheet_design.h"
#include "sheet/pattern_book.h"
#include "sheet/sheet_document.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace yk::ui {

class PatternDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    // `thumbnail` is the picture of the current preview that a registered
    // pattern keeps; `store` keeps the placement and the pattern-file folder
    // (may be null).
    PatternDialog(sheet::SheetDocument &doc, const QImage &thumbnail, core::SettingsStore *store,
        QWidget *parent = nullptr);

    // The design read from a pattern or a pattern file ("1"); nothing ("0").
    const std::optional<design::SheetDesign> &loaded() const { return loaded_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void drawPage();
    void turnPage(int by);
    void select(int row);
    void showRowColours(int row, bool selected);
    void registerPattern();
    void deleteRow();
    void insertRow();
    void loadPattern();
    void exportPattern();
    void importPattern();
    QString chooseFile(bool save);
    void rememberFolder(const QString &path);
    int slotOf(int row) const { return top_ + row; }

    sheet::SheetDocument &doc_;
    QImage thumbnail_;
    core::SettingsStore *store_;
    sheet::PatternBook book_;
    std::optional<design::SheetDesign> loaded_;
    int top_ = 0;
    int selected_ = -1;
    bool closed_ = false;

    std::array<QLabel *, kRows> numbers_ {};
    std::array<QLabel *, kRows> names_ {};
    std::array<QLabel *, kRows> thumbs_ {};
    QLabel *preview_ = nullptr;
    QLabel *page_ = nullptr;
    QPushButton *prev_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *reg_ = nullptr;
    QPushButton *delete_ = nullptr;
    QPushButton *insert_ = nullptr;
    QGroupBox *extended_ = nullptr;
};

} // namespace yk::ui
