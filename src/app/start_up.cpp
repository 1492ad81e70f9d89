#include "app/start_up.hpp"

#include <future>
#include <optional>

#include "app/settings_file.hpp"
#include "coords/boundary_table.hpp"

namespace orrivane {

std::unique_ptr<MainWindow> StartUp(ProgramState& state, const Clock& clock) {
    // The boundary file is read on a second thread while the window is
    // built (or here, after it, when no thread can be started); the table
    // is in place before the window is returned.
    std::future<BoundaryTable> boundaries =
        std::async(std::launch::async | std::launch::deferred, [] { return LoadBoundaryTable(kBoundaryFileName); });
    auto window = std::make_unique<MainWindow>(state, clock);
    state.boundaries = boundaries.get();
    if (const std::optional<Settings> settings = ReadSettings(kSettingsFileName)) window->setSettings(*settings);
    return window;
}

}  // namespace orrivane
