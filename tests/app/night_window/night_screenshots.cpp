// Takes the screenshots of the night window for the documentation: a
// mid-latitude winter night with the Moon up, a midsummer night at latitude
// 69 (no astronomical dusk), a southern site, and Mars near opposition with
// its Moon-free hours, and the Nights page's month of that winter night.
// Run on an X display (Xvfb)
// with the folder to write them in:
//
//   night_window_screenshots docs/screenshots
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "app/form_style.hpp"
#include "app/night_window/night_window.hpp"
#include "app/night_window/night_window_store.hpp"
#include "app/night_window/target_list_panel.hpp"
#include "loaded_catalogue.hpp"
#include "support/settings_apart.hpp"
#include "support/test_clock.hpp"

namespace {

struct Scene {
    const char* file;
    const char* location;
    const char* longitude;
    const char* latitude;
    const char* zone;
    const char* date;
    const char* time;
    const char* ra;
    const char* dec;
    const char* body = nullptr;  // the target box's body; none for the fields' target
    double moonSeparationDeg = 0.0;
    // Targets added to the observing list, as typed in its box; none for a
    // list of the first row alone.
    std::initializer_list<const char*> added = {};
    bool nightsPage = false;  // the Nights page shown instead of the Night page
};

constexpr Scene kScenes[] = {
    {"night_winter.png", "Kestrel Ridge Astr. Observatory", "122.50514", "53.45289", "8", "2024.0118", "21.3000",
     "5.5510", "7.2425"},
    {"night_midsummer_69n.png", "Tromso", "-18.5700", "69.3900", "-1", "2024.0621", "23.3000", "18.3656", "38.4701"},
    {"night_southern.png", "Cerro Pachon", "70.4411", "-30.1426", "4", "2024.0510", "22.0000", "13.2648", "-47.2846"},
    {"night_planet.png", "Kestrel Ridge Astr. Observatory", "122.50514", "53.45289", "8", "2025.0116", "23.0000",
     "5.5510", "7.2425", "Mars", 45.0},
    {"night_list_five.png",
     "Kestrel Ridge Astr. Observatory",
     "122.50514",
     "53.45289",
     "8",
     "2024.0118",
     "21.3000",
     "5.5510",
     "7.2425",
     nullptr,
     0.0,
     {"Orion Nebula", "Andromeda Galaxy", "Pleiades", "M81"}},
    {"night_list_planet.png",
     "Kestrel Ridge Astr. Observatory",
     "122.50514",
     "53.45289",
     "8",
     "2025.0116",
     "23.0000",
     "5.5510",
     "7.2425",
     nullptr,
     30.0,
     {"Mars", "Jupiter", "Praesepe"}},
    {"night_window_nights.png",
     "Kestrel Ridge Astr. Observatory",
     "122.50514",
     "53.45289",
     "8",
     "2024.0118",
     "21.3000",
     "5.5510",
     "7.2425",
     nullptr,
     0.0,
     {},
     true},
};

constexpr QSize kWindowSize(1440, 820);
constexpr int kSettleMilliseconds = 400;

// Starts from the defaults, so the fields a scene does not name keep a valid text.
orrivane::FieldTexts SceneFields(const Scene& scene) {
    orrivane::FieldTexts fields = orrivane::DefaultFieldTexts();
    fields[orrivane::kLocationField] = scene.location;
    fields[orrivane::kLongitudeField] = scene.longitude;
    fields[orrivane::kLatitudeField] = scene.latitude;
    fields[orrivane::kTimeZoneField] = scene.zone;
    fields[orrivane::kDateField] = scene.date;
    fields[orrivane::kTimeField] = scene.time;
    fields[orrivane::kRightAscensionField] = scene.ra;
    fields[orrivane::kDeclinationField] = scene.dec;
    return fields;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The window keeps its list between runs: the screenshots start from
    // none, and keep none of theirs.
    const orrivane::SettingsApart settingsApart;
    QApplication application(argc, argv);
    orrivane::SubstituteFormFaces();
    if (argc != 2) {
        qCritical("usage: night_window_screenshots FOLDER");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const orrivane::FixedClock clock(orrivane::kTestClockReading);
    for (const Scene& scene : kScenes) {
        QFile::remove(orrivane::NightWindowStorePath());
        const orrivane::FieldTexts fields = SceneFields(scene);
        orrivane::NightWindow window({[&fields] { return fields; }, &clock, nullptr, {}, orrivane::LoadedCatalogue},
                                     nullptr);
        window.resize(kWindowSize);
        window.move(0, 0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return 1;
        if (scene.body != nullptr) {
            auto* target = window.findChild<QComboBox*>(QStringLiteral("cboTarget"));
            const int index = target->findText(QString::fromLatin1(scene.body));
            target->setCurrentIndex(index);
            emit target->activated(index);
        }
        window.findChild<QDoubleSpinBox*>(QStringLiteral("txtMoonSeparation"))->setValue(scene.moonSeparationDeg);
        for (const char* typed : scene.added) window.targetList().addTarget(QString::fromUtf8(typed));
        if (scene.nightsPage) {
            window.findChild<QTabWidget*>(QStringLiteral("tabsNight"))
                ->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("tabNights")));
        }
        QTest::qWait(kSettleMilliseconds);
        const QPixmap shot = window.screen()->grabWindow(window.winId());
        if (!shot.save(folder.filePath(QString::fromLatin1(scene.file)))) return 1;
    }
    return 0;
}
