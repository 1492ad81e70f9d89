// Start-up of the desktop program, in the folder it starts in.
#pragma once

#include <memory>

#include "app/main_window.hpp"
#include "app/program_state.hpp"
#include "clock/clock.hpp"

namespace orrivane {

// Everything that comes before the main window is shown, in this order: the
// main window is made, which prepares its file-open window on the current
// folder; the boundary table is read from "Constell.dat" in the current
// folder; and "Vantor2.ini" there, when all five of its items read, fills the
// site fields and the twilight field with its texts.  A missing or faulty
// file is passed over in silence: the table stays unloaded, the fields keep
// their defaults.  The window is returned unshown; state and clock must
// outlive it.
std::unique_ptr<MainWindow> StartUp(ProgramState& state, const Clock& clock);

}  // namespace orrivane
