// The night window module's entry: the factory that the desktop program
// finds when it loads the module.
#include <QObject>

#include "app/night_window/night_window.hpp"
#include "app/night_window/night_window_factory.hpp"

namespace orrivane {

class NightWindowPlugin : public QObject, public NightWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORRIVANE_NIGHT_WINDOW_FACTORY_IID)
    Q_INTERFACES(orrivane::NightWindowFactory)

public:
    QWidget* makeNightWindow(const NightWindowHost& host, QWidget* owner) override {
        return new NightWindow(host, owner);
    }
};

}  // namespace orrivane

#include "night_window_plugin.moc"
