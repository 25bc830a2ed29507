#include "widget_probe.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMetaMethod>
#include <QTextCharFormat>
#include <QWindow>

namespace yk::test {

namespace {

// A value stays on its line whatever it holds.
QString oneLine(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}

QString widgetText(const QWidget *w)
{
    for (const char *property : {"text", "plainText"}) {
        const QVariant v = w->property(property);
        if (v.isValid())
            return v.toString();
    }
    return {};
}

// The rectangle in the screen's own pixels, which is what the X server and
// xdotool count in.
QRect nativeScreenRect(const QWidget *w)
{
    const qreal ratio = w->devicePixelRatioF();
    const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
    return QRect(qRound(topLeft.x() * ratio), qRound(topLeft.y() * ratio),
        qRound(w->width() * ratio), qRound(w->height() * ratio));
}

} // namespace

WidgetProbe::WidgetProbe(const QString &name, const QString &logPath)
    : name_(name)
    , log_(logPath)
{
    log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    // Polled rather than hooked into widget creation: the program may build
    // its window late, rebuild it, or move it while restoring its placement.
    startTimer(50);
}

void WidgetProbe::timerEvent(QTimerEvent *)
{
    look();
}

void WidgetProbe::look()
{
    if (!widget_) {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        for (QWidget *w : QApplication::allWidgets()) {
            if (w->objectName() == name_) {
                attach(w);
                break;
            }
        }
        if (!widget_)
            return;
    }
    const QWindow *window = widget_->window()->windowHandle();
    if (!widget_->isVisible() || !window || !window->isExposed()) {
        lastSeen_ = {};
        return;
    }
    // Reported once the place has held still for one poll, and again if it
    // moves: a click must land where the widget is, not where it was.
    const QRect now = nativeScreenRect(widget_);
    if (now == lastSeen_ && now != reported_) {
        reported_ = now;
        write(QStringLiteral("ready"),
            QStringLiteral("%1 %2 %3")
                .arg(now.center().x())
                .arg(now.center().y())
                .arg(widget_->window()->winId()));
    }
    lastSeen_ = now;
}

void WidgetProbe::attach(QWidget *widget)
{
    widget_ = widget;
    lastSeen_ = reported_ = {};
    lastText_ = widgetText(widget);
    widget->installEventFilter(this);
    const QMetaObject *meta = widget->metaObject();
    int signal = meta->indexOfSignal("textChanged(QString)");
    if (signal < 0)
        signal = meta->indexOfSignal("textChanged()");
    if (signal >= 0)
        QObject::connect(widget, meta->method(signal), this,
            metaObject()->method(metaObject()->indexOfSlot("textMayHaveChanged()")));
    write(QStringLiteral("found"), QString::fromLatin1(meta->className()));
}

void WidgetProbe::textMayHaveChanged()
{
    if (!widget_)
        return;
    const QString text = widgetText(widget_);
    if (text != lastText_) {
        lastText_ = text;
        write(QStringLiteral("text"), text);
    }
}

bool WidgetProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != widget_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        write(QStringLiteral("focus-in"));
        break;
    case QEvent::FocusOut:
        write(QStringLiteral("focus-out"),
            QString::number(static_cast<QFocusEvent *>(event)->reason()));
        break;
    case QEvent::InputMethod: {
        // The commit if there is one, then the pre-edit as it now stands
        // unless the commit emptied it: a line "preedit" with nothing after
        // it means the pre-edit was taken away uncommitted.
        const auto *im = static_cast<QInputMethodEvent *>(event);
        if (!im->commitString().isEmpty())
            write(QStringLiteral("commit"), im->commitString());
        if (im->commitString().isEmpty() || !im->preeditString().isEmpty())
            write(QStringLiteral("preedit"), im->preeditString());
        for (const QInputMethodEvent::Attribute &a : im->attributes()) {
            if (a.type != QInputMethodEvent::TextFormat || a.length <= 0)
                continue;
            const QTextCharFormat format = a.value.value<QTextFormat>().toCharFormat();
            // How the input method marks the pre-edit: underlined, or drawn
            // as a selection (the segment being converted).
            if (format.underlineStyle() != QTextCharFormat::NoUnderline)
                write(QStringLiteral("preedit-underline"),
                    QStringLiteral("%1 %2").arg(a.start).arg(a.length));
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                write(QStringLiteral("preedit-highlight"),
                    QStringLiteral("%1 %2").arg(a.start).arg(a.length));
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void WidgetProbe::write(const QString &kind, const QString &value)
{
    if (!log_.isOpen())
        return;
    QString line = kind;
    if (!value.isEmpty())
        line += u' ' + oneLine(value);
    log_.write(line.toUtf8() + '\n');
    log_.flush();
}

} // namespace yk::test
