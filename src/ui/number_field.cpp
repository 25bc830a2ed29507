/*
 * Builds the number widget from a focusable label and two arrow buttons, joined under one
 * NumberField that owns the range and the value. Arrows, Up/Down keys and the wheel, which is
 * filtered from every part, all end in stepBy(). stepBy() clamps, redraws through display() and
 * emits valueChanged() and then stepped(). setValue() and setRange() use the same clamp and
 * display() but never emit stepped(). Clicks and Enter/Space on the label become labelClicked().
 * An accessibility factory, registered by the first label built, shows each label to screen
 * readers as a spin box that reads and sets its parent field.
 */
#include "ui/number_field.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace yk::ui {

namespace {

// NumberField builds its label with itself as parent, so this finds the field; for a NumberLabel
// placed anywhere else it returns null, which every caller below checks.
NumberField *fieldOf(const QWidget *label)
{
    return qobject_cast<NumberField *>(label->parentWidget());
}

// A screen reader sees the label as a spin box: named after the field's
// caption or tooltip, its value the number, pressed to open the keypad.
class NumberLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NumberLabelAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::SpinBox)
    {
    }

    // The factory makes this interface only for objects whose class is NumberLabel, so the static
    // cast matches the widget.
    NumberLabel *label() const { return static_cast<NumberLabel *>(widget()); }

    // Answering the value interface lets assistive tools read and set the number through the value
    // methods below.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the label's text, which display() keeps equal to the field's number.
        if (t == QAccessible::Value)
            return label()->text();
        QString s = QAccessibleWidget::text(t);
        // When the label has no name or description of its own, the field's tooltip stands in.
        if (s.isEmpty() && (t == QAccessible::Name || t == QAccessible::Description))
            if (NumberField *field = fieldOf(label()))
                s = field->toolTip();
        return s;
    }

    QVariant currentValue() const override
    {
        NumberField *field = fieldOf(label());
        // A label outside a field falls back to parsing its own text.
        return field ? QVariant(field->value()) : QVariant(label()->text().toInt());
    }
    void setCurrentValue(const QVariant &value) override
    {
        // Setting goes through stepBy() with the difference, so it is clamped and emits stepped()
        // like an operator step; e.g. from 5, setting 12 steps by 7.
        if (NumberField *field = fieldOf(label()))
            field->stepBy(value.toInt() - field->value());
    }
    QVariant maximumValue() const override
    {
        NumberField *field = fieldOf(label());
        return field ? QVariant(field->maximum()) : QVariant();
    }
    QVariant minimumValue() const override
    {
        NumberField *field = fieldOf(label());
        return field ? QVariant(field->minimum()) : QVariant();
    }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        // Press opens the keypad through click(); increase and decrease step by one.
        return QStringList {pressAction(), increaseAction(), decreaseAction()}
        + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        NumberField *field = fieldOf(label());
        // click() does nothing on a disabled label, and stepBy() nothing on a disabled field, so
        // these actions follow the widget's enabled state.
        if (action == pressAction())
            label()->click();
        else if (action == increaseAction() && field)
            field->stepBy(1);
        else if (action == decreaseAction() && field)
            field->stepBy(-1);
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *accessibleFactory(const QString &key, QObject *object)
{
    // Matches only the exact class name NumberLabel; a null return leaves the object to Qt's other
    // accessibility factories.
    if (key == QLatin1String(NumberLabel::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new NumberLabelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setArrowType(arrow);
    // Auto-repeat keeps stepping while an arrow is held down.
    b->setAutoRepeat(true);
    // The label keeps the focus: one stop per number in the tab order.
    b->setFocusPolicy(Qt::NoFocus);
    // Ignored vertical policy lets the two stacked buttons take the height the layout gives them
    // instead of asking for their own.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    b->setAccessibleName(name);
    return b;
}

} // namespace

// ---------------------------------------------------------------- label

NumberLabel::NumberLabel(QWidget *parent)
    : QLabel(parent)
{
    // The function-local static runs installFactory() once, on the first label constructed,
    // however many labels follow.
    static const bool factoryInstalled = (QAccessible::installFactory(&accessibleFactory), true);
    (void)factoryInstalled;
    // Strong focus puts the label in the tab order and lets a click focus it, so it receives the
    // keys handled in keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMargin(2);
    setIndent(4);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void NumberLabel::click()
{
    if (isEnabled())
        emit clicked();
}

QSize NumberLabel::sizeHint() const
{
    QSize s = QLabel::sizeHint();
    // Measures the wider of the widest range number and the shown text, so the width stays fixed
    // as the value changes; e.g. range 0..99 measures "99" even while showing "5".
    const int textWidth = std::max(
        fontMetrics().horizontalAdvance(widest_), fontMetrics().horizontalAdvance(text()));
    // Adds both sides' frame and margin, the indent, and two pixels of slack.
    const int width = textWidth + 2 * (frameWidth() + margin()) + indent() + 2;
    return QSize(std::max(s.width(), width), s.height() + 4);
}

QSize NumberLabel::minimumSizeHint() const
{
    // Equal to sizeHint() so a layout cannot squeeze the label below the width of its widest
    // number.
    return sizeHint();
}

void NumberLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The focus rectangle is drawn only while the label has focus, over QLabel's normal painting.
    if (!hasFocus())
        return;
    QStylePainter p(this);
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = contentsRect();
    opt.backgroundColor = palette().color(QPalette::Base);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, opt);
}

void NumberLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A press only arms the click; the release decides whether it happens.
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void NumberLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button: released outside the label, the click is withdrawn.
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (event->button() == Qt::LeftButton && wasPressed) {
        event->accept();
        if (rect().contains(event->position().toPoint()))
            click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void NumberLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit stepRequested(1);
        return;
    case Qt::Key_Down:
        emit stepRequested(-1);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Any modifier other than the keypad one (e.g. Shift+Enter) skips the click and passes the
        // key to QLabel.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        click();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

// ---------------------------------------------------------------- arrows

SpinArrows::SpinArrows(QWidget *parent)
    : QWidget(parent)
{
    up_ = arrowButton(Qt::UpArrow, QStringLiteral("増やす"), this);
    down_ = arrowButton(Qt::DownArrow, QStringLiteral("減らす"), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepRequested(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepRequested(-1); });
}

// ---------------------------------------------------------------- field

NumberField::NumberField(QWidget *parent)
    : NumberField(0, 99, 0, parent)
{
}

NumberField::NumberField(int minimum, int maximum, int value, QWidget *parent)
    : QWidget(parent)
    , label_(new NumberLabel(this))
    , arrows_(new SpinArrows(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(label_);
    layout->addWidget(arrows_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusProxy(label_);

    // The wheel over any part steps the number.
    for (QWidget *part : {static_cast<QWidget *>(label_), static_cast<QWidget *>(arrows_),
             static_cast<QWidget *>(arrows_->upButton()),
             static_cast<QWidget *>(arrows_->downButton())})
        part->installEventFilter(this);

    connect(label_, &NumberLabel::clicked, this, &NumberField::labelClicked);
    connect(label_, &NumberLabel::stepRequested, this, &NumberField::stepBy);
    connect(arrows_, &SpinArrows::stepRequested, this, &NumberField::stepBy);

    // Reversed bounds are put in order, so NumberField(10, 0, v) gets range 0..10; the constructor
    // emits no signal.
    minimum_ = std::min(minimum, maximum);
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value, minimum_, maximum_);
    display();
}

void NumberField::setObjectNames(const QString &labelName, const QString &arrowsName)
{
    label_->setObjectName(labelName);
    arrows_->setObjectName(arrowsName);
}

void NumberField::setRange(int minimum, int maximum)
{
    minimum_ = std::min(minimum, maximum);
    maximum_ = std::max(minimum, maximum);
    const int before = value_;
    value_ = std::clamp(value_, minimum_, maximum_);
    display();
    if (value_ != before)
        emit valueChanged(value_);
}

void NumberField::setValue(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_)
        return;
    value_ = value;
    display();
    emit valueChanged(value_);
}

void NumberField::stepBy(int delta)
{
    if (!isEnabled())
        return;
    // The sum is taken in long long so a large delta next to INT_MAX or INT_MIN cannot overflow
    // before clamping.
    const long long target = static_cast<long long>(value_) + delta;
    const int value = static_cast<int>(std::clamp<long long>(target, minimum_, maximum_));
    // A step that clamps back to the current value, as at a bound, emits nothing.
    if (value == value_)
        return;
    value_ = value;
    display();
    emit valueChanged(value_);
    // valueChanged() is sent before stepped(), so the caption change is seen before the stepped
    // action runs.
    emit stepped(value_);
}

void NumberField::display()
{
    const QString minText = QString::number(minimum_), maxText = QString::number(maximum_);
    // On equal lengths the maximum's text is kept; e.g. range -5..99 keeps "99", and -100..99
    // keeps "-100".
    label_->widest_ = minText.size() > maxText.size() ? minText : maxText;
    const QString text = QString::number(value_);
    // The text and the accessibility event change only when the shown number does, since display()
    // also runs after range-only changes.
    if (label_->text() != text) {
        label_->setText(text);
        QAccessibleValueChangeEvent event(label_, value_);
        QAccessible::updateAccessibility(&event);
    }
    // widest_ may have changed with the range, so the layout is asked to read sizeHint() again.
    label_->updateGeometry();
    // Each arrow is disabled at its bound; e.g. 99 in 0..99 greys out the up arrow while down
    // stays active.
    arrows_->upButton()->setEnabled(value_ < maximum_);
    arrows_->downButton()->setEnabled(value_ > minimum_);
}

bool NumberField::event(QEvent *event)
{
    // The tooltip the window gives the field is the label's and the arrows'
    // too: a screen reader reads it on the part that has the focus.
    if (event->type() == QEvent::ToolTipChange) {
        for (QWidget *w : {static_cast<QWidget *>(label_), static_cast<QWidget *>(arrows_),
                 static_cast<QWidget *>(arrows_->upButton()),
                 static_cast<QWidget *>(arrows_->downButton())})
            w->setToolTip(toolTip());
    }
    return QWidget::event(event);
}

// Wheel events from the label, the arrows and both buttons come here and go through the field's
// own wheelEvent(); returning the accepted state keeps the part from handling them again.
bool NumberField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return event->isAccepted();
    }
    return QWidget::eventFilter(watched, event);
}

void NumberField::wheelEvent(QWheelEvent *event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // One step per notch (120); touchpads send smaller parts that add up.
    wheelRemainder_ += event->angleDelta().y();
    // Integer division truncates toward zero, so the remainder keeps its sign; e.g. three touchpad
    // deltas of 50 total 150, giving one step up with 30 left over, and -130 gives one step down
    // with -10 left.
    const int steps = wheelRemainder_ / 120;
    wheelRemainder_ -= steps * 120;
    if (steps != 0)
        stepBy(steps);
    event->accept();
}

} // namespace yk::ui
