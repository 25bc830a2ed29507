// The widget probe as a Qt generic plugin. Qt creates the generic plugins
// named in QT_QPA_GENERIC_PLUGINS when the application object is built, so a
// test loads the probe into any Qt program by its environment alone:
//   QT_PLUGIN_PATH=<build>/plugins QT_QPA_GENERIC_PLUGINS=ykwidgetprobe
//   YK_WIDGET_PROBE_NAME=<object name> YK_WIDGET_PROBE_LOG=<file>

#include "widget_probe.h"

#include <QGenericPlugin>

namespace yk::test {

class WidgetProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "widget_probe_plugin.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        const QString name = qEnvironmentVariable("YK_WIDGET_PROBE_NAME");
        const QString log = qEnvironmentVariable("YK_WIDGET_PROBE_LOG");
        if (key != QLatin1String("ykwidgetprobe") || name.isEmpty() || log.isEmpty())
            return nullptr;
        return new WidgetProbe(name, log);
    }
};

} // namespace yk::test

#include "widget_probe_plugin.moc"
