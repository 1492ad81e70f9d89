#include "app/start_up.hpp"

#include <optional>

#include "app/settings_file.hpp"
#include "coords/boundary_table.hpp"

namespace orrivane {

std::unique_ptr<MainWindow> StartUp(ProgramState& state, const Clock& clock) {
    auto window = std::make_unique<MainWindow>(state, clock);
    state.boundaries = LoadBoundaryTable(kBoundaryFileName);
    if (const std::optional<Settings> settings = ReadSettings(kSettingsFileName)) window->setSettings(*settings);
    return window;
}

}  // namespace orrivane
