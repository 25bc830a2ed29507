#include "ui/option_control.h"

#include "core/numeric.h"
#include "ui/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace yk::ui {

namespace {

// Captions come from the shop's data ("A&B 紙"): an "&" is shown as it is,
// never taken as a keyboard shortcut.
QString escapeAmpersands(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

// What a screen reader sees: a radio button or a toggle button under the
// full caption (never the shortened one on screen), that can be pressed.
class OptionControlAccessible : public QAccessibleWidget {
public:
    explicit OptionControlAccessible(QWidget *w)
        : QAccessibleWidget(w)
    {
    }

    OptionControl *control() const { return static_cast<OptionControl *>(widget()); }

    QAccessible::Role role() const override
    {
        return control()->look() == OptionControl::Look::Toggle ? QAccessible::Button
                                                                : QAccessible::RadioButton;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = control()->value();
        s.pressed = control()->isDown();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && control()->accessibleName().isEmpty())
            return control()->caption();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            control()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *accessibleFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String(OptionControl::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new OptionControlAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

OptionControl::OptionControl(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&accessibleFactory), true);
    (void)factoryInstalled;
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCaption(caption);
    // clicked() comes from the operator's mouse and keys and from click(),
    // never from setChecked().
    connect(this, &QAbstractButton::clicked, this, &OptionControl::chosen);
}

void OptionControl::setValue(bool on)
{
    setChecked(on);
}

void OptionControl::setCaption(const QString &caption)
{
    if (caption == caption_ && !caption.isEmpty())
        return;
    caption_ = caption;
    setText(escapeAmpersands(caption));
    renewGivenAccessibleName(this, caption);
    updateGeometry();
    update();
}

void OptionControl::setLook(Look look)
{
    look_ = look;
    updateGeometry();
    update();
}

QColor OptionControl::backColor() const
{
    return backColor_.isValid() ? backColor_ : palette().color(QPalette::Button);
}

void OptionControl::setBackColor(const QColor &color)
{
    backColor_ = color;
    update();
}

void OptionControl::setHighlight(Highlight highlight)
{
    highlight_ = highlight;
    update();
}

void OptionControl::setHighlightColor(const QColor &color)
{
    highlightColor_ = color;
    update();
}

QColor OptionControl::lineColor() const
{
    return highlight_ == Highlight::Coloured ? highlightColor_ : backColor();
}

void OptionControl::setCaptionSize(CaptionSize size)
{
    captionSize_ = size;
    updateGeometry();
    update();
}

QFont OptionControl::captionFont() const
{
    QFont f = font();
    if (captionSize_ == CaptionSize::Normal)
        return f;
    const double parts = captionSize_ == CaptionSize::Small ? 10.0 : 14.0;
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * parts / 12.0);
    else
        f.setPixelSize(std::max(1, core::roundInt(f.pixelSize() * parts / 12.0)));
    return f;
}

QString OptionControl::flatCaption() const
{
    QString s = caption_;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\n', u' ');
    s.replace(u'\r', u' ');
    return s;
}

QStyleOptionButton OptionControl::styleOption() const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.fontMetrics = QFontMetrics(captionFont());
    if (isDown())
        opt.state |= QStyle::State_Sunken;
    opt.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (look_ == Look::Toggle) {
        if (!isDown() && !isChecked())
            opt.state |= QStyle::State_Raised;
        // The chosen one of a row must stand out at a glance, in a light
        // palette and a dark one alike.
        if (isChecked()) {
            opt.palette.setColor(QPalette::Button, palette().color(QPalette::Highlight));
            opt.palette.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
        } else if (backColor_.isValid()) {
            opt.palette.setColor(QPalette::Button, backColor_);
        }
    }
    return opt;
}

QRect OptionControl::captionRect(const QStyleOptionButton &option) const
{
    if (look_ == Look::Indicator)
        return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .adjusted(margin / 2, 0, -margin / 2, 0);
}

QString OptionControl::shownCaption() const
{
    const QStyleOptionButton opt = styleOption();
    const QString flat = flatCaption();
    const int width = captionRect(opt).width();
    // The advance is rounded; a caption that fits by it is shown whole.
    if (opt.fontMetrics.horizontalAdvance(flat) <= width)
        return flat;
    return opt.fontMetrics.elidedText(flat, Qt::ElideRight, width);
}

QSize OptionControl::sizeHint() const
{
    QStyleOptionButton opt = styleOption();
    const QFontMetrics &fm = opt.fontMetrics;
    const QSize text(fm.horizontalAdvance(flatCaption()), fm.height());
    // Room for the line under the caption.
    const QSize contents = text + QSize(0, 2);
    if (look_ == Look::Indicator) {
        opt.text = escapeAmpersands(flatCaption());
        return style()->sizeFromContents(QStyle::CT_RadioButton, &opt, contents, this);
    }
    return style()->sizeFromContents(QStyle::CT_PushButton, &opt, contents, this);
}

QSize OptionControl::minimumSizeHint() const
{
    // Enough for the first character and "…": a narrower place shortens the
    // caption, never cuts the control.
    QStyleOptionButton opt = styleOption();
    const QFontMetrics &fm = opt.fontMetrics;
    const QString shortest = flatCaption().left(1) + QChar(0x2026);
    const QSize full = sizeHint();
    int width = fm.horizontalAdvance(shortest);
    if (look_ == Look::Indicator) {
        width += style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this)
            + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    } else {
        width += 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this)
            + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
    }
    return QSize(std::min(width, full.width()), full.height());
}

void OptionControl::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    if (look_ == Look::Indicator && backColor_.isValid())
        p.fillRect(rect(), backColor_);
    QStyleOptionButton opt = styleOption();
    opt.text = escapeAmpersands(shownCaption());
    p.setFont(captionFont());
    p.drawControl(look_ == Look::Indicator ? QStyle::CE_RadioButton : QStyle::CE_PushButton, opt);

    if (highlight_ != Highlight::Coloured || caption_.isEmpty())
        return;
    const QRect caption = captionRect(opt);
    const int thickness = std::max(2, opt.fontMetrics.height() / 12);
    const int textWidth = opt.fontMetrics.horizontalAdvance(shownCaption());
    int left = caption.left();
    if (look_ == Look::Toggle)
        left = caption.center().x() - textWidth / 2;
    const int top = std::min(
        caption.center().y() + opt.fontMetrics.height() / 2, rect().bottom() - thickness);
    QColor line = highlightColor_;
    // A control that cannot be chosen must not look as if it could.
    if (!isEnabled())
        line.setAlphaF(line.alphaF() * 0.35);
    p.fillRect(QRect(left, top, textWidth, thickness), line);
}

bool OptionControl::event(QEvent *e)
{
    // A shortened caption shows in full as the tooltip, unless the window
    // gave one of its own.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (shownCaption() != caption_) {
            QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), caption_, this);
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QAbstractButton::event(e);
}

void OptionControl::nextCheckState()
{
    // The operator chooses; only the program, or another choice in the
    // group, turns a control off.
    setChecked(true);
}

} // namespace yk::ui
