// Benchmarks of the night window's observing list, offscreen: adding a
// target to a list of 100 and drawing the window again, and loading a
// 1000-target list and planning it (on the window's worker thread) until
// the list shows the plan.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <fstream>
#include <random>
#include <string>

#include "app/night_window/night_window.hpp"
#include "app/night_window/night_window_store.hpp"
#include "app/night_window/target_list_panel.hpp"
#include "catalogue/catalogue.hpp"

namespace {

using orrivane::NightWindow;

constexpr unsigned kTargetSeed = 20240305;

orrivane::FieldTexts WinterFields() {
    orrivane::FieldTexts fields = orrivane::DefaultFieldTexts();
    fields[orrivane::kDateField] = "2024.0118";
    fields[orrivane::kTimeField] = "21.3000";
    return fields;
}

// "name, ra, dec, 2000" rows of stars spread over the sky, from a fixed seed.
std::vector<std::string> StarRows(std::size_t count) {
    std::mt19937 random(kTargetSeed);
    std::uniform_int_distribution<int> hours(0, 23), minutes(0, 59), degrees(-40, 85);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const int m = minutes(random);
        rows.push_back("star " + std::to_string(i) + ", " + std::to_string(hours(random)) + "." + (m < 10 ? "0" : "") +
                       std::to_string(m) + ", " + std::to_string(degrees(random)) + ", 2000");
    }
    return rows;
}

// The catalogue the main window hands the night window: read on the first
// call, once for the whole program.
const orrivane::catalogue::Catalogue& LoadedCatalogue() {
    static const orrivane::catalogue::Catalogue catalogue = orrivane::catalogue::LoadCatalogue();
    return catalogue;
}

struct Window {
    orrivane::FieldTexts fields = WinterFields();
    orrivane::FixedClock clock{{2024, 3, 5, 21, 5, 34}};
    NightWindow window{{[this] { return fields; }, &clock, nullptr, {}, LoadedCatalogue}, nullptr};
    Window() {
        window.resize(1440, 820);
        window.show();
        QApplication::processEvents();
    }
};

// Adding the 101st target: the night planned again for the whole list, the
// table filled, the chart drawn and the window painted.
void BM_AddTargetTo100AndRedraw(benchmark::State& state) {
    Window w;
    for (const std::string& row : StarRows(100)) w.window.targetList().addTarget(QString::fromStdString(row));
    int added = 0;
    for (auto _ : state) {
        const QString row = QStringLiteral("new %1, 6.30, 20, 2000").arg(added++);
        w.window.targetList().addTarget(row);
        w.window.repaint();
        state.PauseTiming();
        w.window.targetList().removeSelected();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddTargetTo100AndRedraw)->Unit(benchmark::kMillisecond);

// Loading a 1000-target file into the list and planning it, until the list
// shows the plan.
void BM_LoadAndPlan1000(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("thousand.csv"));
    {
        std::ofstream file(path.toStdString());
        file << "name,ra,dec,epoch\n";
        for (const std::string& row : StarRows(1000)) file << row << '\n';
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(orrivane::NightWindowStorePath());
        Window w;
        state.ResumeTiming();
        w.window.targetList().loadList(path);
        while (!w.window.plan() || w.window.plan()->targets.size() != 1001) QApplication::processEvents();
        w.window.repaint();
    }
}
BENCHMARK(BM_LoadAndPlan1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen, with settings of its own that the run leaves behind.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
