#include "app/night_window_opener.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include "app/form_style.hpp"

namespace orrivane {

namespace {

// The module's name: Qt looks for it in its library folders, the program's
// own folder first.
constexpr const char* kModuleName = "orrivane_night_window";
// Where an installed program keeps the module, from its bin folder.
constexpr const char* kInstalledModuleFolder = "../lib/orrivane";

// The module's factory, or null with the reason in error.
NightWindowFactory* LoadFactory(QString& error) {
    QPluginLoader beside(QString::fromLatin1(kModuleName));
    QObject* instance = beside.instance();
    if (instance == nullptr) {
        const QDir installed(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                             QLatin1String(kInstalledModuleFolder));
        QPluginLoader loader(installed.absoluteFilePath(QString::fromLatin1(kModuleName)));
        instance = loader.instance();
        if (instance == nullptr) error = beside.errorString();
    }
    auto* factory = qobject_cast<NightWindowFactory*>(instance);
    if (instance != nullptr && factory == nullptr) error = QStringLiteral("the module has no night window");
    return factory;
}

}  // namespace

NightWindowOpener::NightWindowOpener(QWidget* owner) : owner_(owner) {}

void NightWindowOpener::show(const NightWindowHost& host) {
    if (window_ == nullptr) {
        QString error;
        NightWindowFactory* factory = LoadFactory(error);
        if (factory == nullptr) {
            ShowMessage(owner_, QStringLiteral("The night window cannot be loaded: %1").arg(error));
            return;
        }
        window_ = factory->makeNightWindow(host, owner_);
    }
    ShowWindow(window_);
}

}  // namespace orrivane
