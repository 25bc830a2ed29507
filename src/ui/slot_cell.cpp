/*
 * A label cell that paints its own background in colours taken from its parent: white on navy
 * while selected, otherwise the parent's Base and Text colours. Left clicks emit clicked() and
 * left double clicks emit doubleClicked(), and both still reach QLabel. setLarge starts from the
 * parent's font each time.
 */
#include "ui/slot_cell.h"

#include <QMouseEvent>

namespace yk::ui {

SlotCell::SlotCell(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Fills the palette from the parent at once, and autoFillBackground makes the Window colour
    // set there the painted background.
    setSelected(false);
}

void SlotCell::setLarge(bool on)
{
    // Starting from the parent's font keeps calls from compounding: a 10 pt parent gives 12 pt
    // however often setLarge(true) is called.
    QFont f = parentWidget() ? parentWidget()->font() : QFont();
    if (on)
        f.setPointSizeF(f.pointSizeF() * 1.2);
    setFont(f);
}

void SlotCell::setSelected(bool on)
{
    selected_ = on;
    QPalette p = palette();
    const QPalette normal = parentWidget() ? parentWidget()->palette() : QPalette();
    // Window and WindowText are the roles a QLabel with autoFillBackground paints.
    p.setColor(QPalette::Window, on ? QColor(0, 0, 128) : normal.color(QPalette::Base));
    p.setColor(QPalette::WindowText, on ? QColor(Qt::white) : normal.color(QPalette::Text));
    setPalette(p);
}

void SlotCell::setSlotText(const QString &text)
{
    QString shown = text;
    // Turns each CRLF into a single LF, and the accessible name folds all whitespace into single
    // spaces.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
    setAccessibleName(shown.simplified());
}

void SlotCell::mousePressEvent(QMouseEvent *event)
{
    // Only the left button emits, and the event still goes on to QLabel.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void SlotCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace yk::ui
