#pragma once
// One cell of the dialogs' lists (the paper rows, the picture list's
// cells): a caption on a coloured ground that the mouse presses, double
// clicks and drags from. The dialog owns the selection and tells each cell
// how to look.

#include <QLabel>

namespace yk::ui {

class ListCell : public QLabel {
    Q_OBJECT
public:
    enum class Look {
        Plain, // black on white (a row of the paper list)
        Window, // the window's own colours (a picture list cell with a file)
        Empty, // silver, nothing on it
        Selected, // white on navy
        Target, // where a dragged picture would land
    };

    explicit ListCell(QWidget *parent = nullptr);

    Look look() const { return look_; }
    void setLook(Look look);

signals:
    void pressed();
    void doubleClicked();
    // The mouse moved with the button held after a press on this cell, or
    // let go; the place is on the screen, where the dialog looks for the
    // cell under it.
    void dragged(QPoint globalPos);
    void released(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Look look_ = Look::Plain;
};

} // namespace yk::ui
