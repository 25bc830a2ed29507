/*
 * A QLabel that draws a plain-text caption on its own background and turns left-button presses,
 * moves, releases and double clicks into signals, leaving the selection and the dragging to the
 * dialog that owns it. setLook() builds the palette afresh from the parent's each time, so one
 * look never carries over into the next.
 */
#include "ui/list_cell.h"

#include <QMouseEvent>

namespace yk::ui {

ListCell::ListCell(QWidget *parent)
    : QLabel(parent)
{
    // Without auto fill the label would not paint the Window colour that setLook() sets.
    setAutoFillBackground(true);
    setMargin(3);
    // Plain text, so a caption is never read as rich text.
    setTextFormat(Qt::PlainText);
    setLook(Look::Plain);
}

void ListCell::setLook(Look look)
{
    look_ = look;
    // Starts from the parent's palette, so Window keeps the surroundings' colours and every other
    // look replaces only the ground and text colours of a fresh copy.
    QPalette p = parentWidget() ? parentWidget()->palette() : palette();
    switch (look) {
    case Look::Plain:
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        break;
    case Look::Window:
        break;
    case Look::Empty:
        p.setColor(QPalette::Window, QColor(192, 192, 192));
        p.setColor(QPalette::WindowText, Qt::black);
        break;
    case Look::Selected:
        p.setColor(QPalette::Window, QColor(0, 0, 128));
        p.setColor(QPalette::WindowText, Qt::white);
        break;
    case Look::Target:
        // Target lightens the style's highlight by half again (factor 150) and keeps black text on
        // it.
        p.setColor(QPalette::Window, p.color(QPalette::Highlight).lighter(150));
        p.setColor(QPalette::WindowText, Qt::black);
        break;
    }
    setPalette(p);
}

void ListCell::mousePressEvent(QMouseEvent *event)
{
    // Other buttons keep the label's own handling; the left press is accepted so it does not go on
    // to the parent.
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    event->accept();
    emit pressed();
}

void ListCell::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are reported only while the left button is held; the place is global because, after a
    // press, Qt keeps sending moves to this cell while the pointer is over another.
    if (!(event->buttons() & Qt::LeftButton))
        return QLabel::mouseMoveEvent(event);
    event->accept();
    emit dragged(event->globalPosition().toPoint());
}

void ListCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The release is reported with its global place so the dialog can find the cell where the drag
    // ends.
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    event->accept();
    emit released(event->globalPosition().toPoint());
}

void ListCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseDoubleClickEvent(event);
    event->accept();
    emit doubleClicked();
}

} // namespace yk::ui
