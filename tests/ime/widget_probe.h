#pragma once
// Watches one widget of the program it is loaded into, found by its object
// name, and writes what an input-method test needs to know into a log: where
// the widget is on the screen, its focus, the pre-edit and committed text
// that reach it, and its text. The program under test needs no code for it:
// Qt loads the probe as a generic plugin (see widget_probe_plugin.cpp).

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace yk::test {

class WidgetProbe : public QObject {
    Q_OBJECT
public:
    // name: the object name of the widget to watch; logPath: the log, one
    // event a line, written and flushed as it happens.
    WidgetProbe(const QString &name, const QString &logPath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void textMayHaveChanged();

private:
    void look();
    void attach(QWidget *widget);
    void write(const QString &kind, const QString &value = {});

    QString name_;
    QFile log_;
    QPointer<QWidget> widget_;
    QRect lastSeen_;
    QRect reported_;
    QString lastText_;
};

} // namespace yk::test
