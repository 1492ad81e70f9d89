// The desktop program: start-up, the main window, and the event loop.
#include <QApplication>

#include "app/form_style.hpp"
#include "app/main_window.hpp"
#include "app/program_state.hpp"
#include "app/run/clock.hpp"
#include "coords/boundary_table.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orrivane::SubstituteFormFaces();

    // Start-up, before the main window is shown: the boundary table is read
    // from the boundary file in the folder the program starts in.  A missing
    // or faulty file only leaves the table unloaded; nothing is reported.
    orrivane::ProgramState state;
    state.boundaries = orrivane::LoadBoundaryTable(orrivane::kBoundaryFileName);

    const orrivane::SystemClock clock;
    orrivane::MainWindow window(state, clock);
    window.show();
    return QApplication::exec();
}
