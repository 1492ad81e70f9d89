#include "app/night_window_opener.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QPluginLoader>
#include <filesystem>

#include "app/form_style.hpp"
#include "install/install_layout.hpp"

namespace orrivane {

namespace {

// The module's name; Qt adds the suffix of a shared library.
constexpr const char* kModuleName = "orrivane_night_window";

// The module's factory, or null with the reason in error.  The bare name is
// looked for in Qt's library folders, the program's own folder first (tests
// add a build's module folder to them), then in the places every shipped
// module is looked for; the reason is the bare name's.
NightWindowFactory* LoadFactory(QString& error) {
    QPluginLoader bare(QString::fromLatin1(kModuleName));
    QObject* instance = bare.instance();
    if (instance == nullptr) {
        error = bare.errorString();
        const std::filesystem::path programDir =
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
        for (const std::filesystem::path& candidate : ModuleCandidates(programDir, kModuleName)) {
            QPluginLoader loader(QFile::decodeName(candidate.c_str()));
            instance = loader.instance();
            if (instance != nullptr) break;
        }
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
