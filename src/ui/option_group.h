#pragma once
// Option controls that are alternatives to each other: at most one is on.
// Turning one on, by the operator or by the program, turns the others off.
// None may be on (a loaded design whose paper is not among the recent ones).

#include <QList>
#include <QObject>

namespace yk::ui {

class OptionControl;

class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject *parent = nullptr);

    // The control's index is the order it was added in.
    void add(OptionControl *control);
    const QList<OptionControl *> &controls() const { return controls_; }

    // The index of the control that is on, -1 when none is.
    int index() const;
    // The program's choice (-1: none); sends no chosen().
    void setIndex(int index);

signals:
    // The operator chose the control at index (also the one already on).
    void chosen(int index);

private:
    void turnOthersOff(OptionControl *on);

    QList<OptionControl *> controls_;
};

} // namespace yk::ui
