// The desktop program: start-up, the main window, and the event loop.
#include <memory>

#include <QApplication>

#include "app/application.hpp"
#include "app/form_style.hpp"
#include "app/main_window.hpp"
#include "app/program_state.hpp"
#include "app/run/clock.hpp"
#include "app/start_up.hpp"

int main(int argc, char* argv[]) {
    orrivane::Application application(argc, argv);
    orrivane::SubstituteFormFaces();

    orrivane::ProgramState state;
    const orrivane::SystemClock clock;
    const std::unique_ptr<orrivane::MainWindow> window = orrivane::StartUp(state, clock);
    window->show();
    return QApplication::exec();
}
