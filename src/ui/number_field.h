#pragma once
// A whole number the operator sets in two ways: a label showing it, which
// opens the keypad when clicked, and a pair of arrows beside it that step it
// by 1 within its range. The mouse wheel over either, and the Up and Down
// keys on the label, step it too.
//
// The two parts carry their own object names (the window names the label
// "lbl..." and the arrows "UpDown..."): see setObjectNames().
//
// Signals:
//   stepped(v)     - the operator stepped the number to v (arrows, wheel,
//                    keys); the window runs that spin button's chain;
//   labelClicked() - the operator clicked the label (or pressed Enter or
//                    Space on it); the window asks for a number and applies
//                    its own rules for that label;
//   valueChanged(v)- the number changed, by anyone (the label's caption
//                    change).
// setValue() is the program's setting: it sends valueChanged() only, never
// stepped(), so a window shows a loaded design without running its chains.

#include <QLabel>
#include <QWidget>

class QToolButton;

namespace yk::ui {

// The number, as a label that acts like a button. Screen readers see a spin
// box named after the field's caption or tooltip, whose value is the number.
class NumberLabel : public QLabel {
    Q_OBJECT
public:
    explicit NumberLabel(QWidget *parent = nullptr);

    // Acts as the operator's click.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void stepRequested(int delta);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class NumberField;
    // The longest number of the range, so the label keeps one width.
    QString widest_;
    bool pressed_ = false;
};

// The two arrows; they hold no number.
class SpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget *parent = nullptr);

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

signals:
    void stepRequested(int delta);

private:
    QToolButton *up_;
    QToolButton *down_;
};

class NumberField : public QWidget {
    Q_OBJECT
public:
    explicit NumberField(QWidget *parent = nullptr);
    NumberField(int minimum, int maximum, int value, QWidget *parent = nullptr);

    // Names the label and the arrows ("lblOms", "UpDownOms").
    void setObjectNames(const QString &labelName, const QString &arrowsName);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The value is brought into the new range (without stepped()).
    void setRange(int minimum, int maximum);

    int value() const { return value_; }
    // The program's setting, brought into the range; sends valueChanged()
    // when the number changes, never stepped().
    void setValue(int value);

    // Steps as the operator does: within the range, stepped() when the
    // number changed.
    void stepBy(int delta);

    NumberLabel *label() const { return label_; }
    SpinArrows *arrows() const { return arrows_; }

signals:
    void stepped(int value);
    void labelClicked();
    void valueChanged(int value);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void display();

    NumberLabel *label_;
    SpinArrows *arrows_;
    int minimum_ = 0;
    int maximum_ = 99;
    int value_ = 0;
    int wheelRemainder_ = 0;
};

} // namespace yk::ui
