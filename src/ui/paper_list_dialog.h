#pragma once
// The paper list (frmPaper, "用紙選択"): the 300 slots of the shop's paper
// catalogue, 20 a page, to choose the sheet's paper from and to keep:
// new, change, insert, copy, delete and move. It edits the catalogue in
// place; choosePaper() writes PAPER.SDT when the table changed, however the
// dialog closes.

#include "catalog/paper_def.h"
#include "ui/shop_context.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace yk::ui {

class ListCell;

// Shows the paper list modally over parent. The paper chosen with "決定",
// or nullopt. PAPER.SDT is written when the table changed (also after
// "取消"); a failed write is told.
std::optional<catalog::PaperDef> choosePaper(QWidget *parent, const ShopContext &shop);

class PaperListDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 20;
    static constexpr int kPages = 15;

    PaperListDialog(const ShopContext &shop, QWidget *parent = nullptr);

    int page() const { return page_; }
    std::optional<int> selection() const { return selection_; }
    // Something changed the table since the dialog opened.
    bool changed() const { return changed_; }
    // The paper of "決定".
    const catalog::PaperDef &chosen() const { return chosen_; }

    void showPage(int page);
    void select(int slot);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void draw();
    void newPaper();
    void changePaper();
    void insertSlot();
    void copySlot();
    void deleteSlot();
    void moveSlot(int by);
    void confirm();
    bool edit(int slot, bool isNew);

    ShopContext shop_;
    std::array<ListCell *, kRows> rows_ {};
    QLabel *pageLabel_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *new_ = nullptr;
    QPushButton *change_ = nullptr;
    QPushButton *insert_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *delete_ = nullptr;
    QPushButton *up_ = nullptr;
    QPushButton *down_ = nullptr;
    QPushButton *ok_ = nullptr;
    int page_ = 0;
    std::optional<int> selection_;
    bool changed_ = false;
    int wheelRemainder_ = 0;
    catalog::PaperDef chosen_;
};

} // namespace yk::ui
