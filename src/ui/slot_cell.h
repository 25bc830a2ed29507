#pragma once
// One cell of a catalogue page (an inscription, a sentence, a phrase): its
// text on the page's background, white on navy while it is the selected
// slot. A click selects it, a double click chooses it; the page's dialog
// handles the keys.

#include <QLabel>

namespace yk::ui {

class SlotCell : public QLabel {
    Q_OBJECT
public:
    explicit SlotCell(QWidget *parent = nullptr);

    // The texts are what the operator reads: short ones a little larger
    // than the interface's text.
    void setLarge(bool on);
    void setSelected(bool on);
    bool isSelected() const { return selected_; }
    // The slot's text; several lines stay lines.
    void setSlotText(const QString &text);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool selected_ = false;
};

} // namespace yk::ui
