// The desktop program: start-up, the main window, and the event loop.
#include <memory>
#include <thread>

#include <QApplication>
#include <QStyle>

#include "app/application.hpp"
#include "app/deferred_icon_style.hpp"
#include "app/font_config_loading.hpp"
#include "app/form_style.hpp"
#include "app/main_window.hpp"
#include "app/program_state.hpp"
#include "app/start_up.hpp"
#include "clock/clock.hpp"

int main(int argc, char* argv[]) {
    std::jthread fontConfig = orrivane::StartFontConfigLoading();
    orrivane::Application application(argc, argv);
    if (fontConfig.joinable()) fontConfig.join();
    // The style chosen from the platform, -style or QT_STYLE_OVERRIDE, with
    // its standard icons read on first use.
    QApplication::setStyle(new orrivane::DeferredIconStyle(QApplication::style()->name()));
    orrivane::SubstituteFormFaces();

    orrivane::ProgramState state;
    const orrivane::SystemClock clock;
    const std::unique_ptr<orrivane::MainWindow> window = orrivane::StartUp(state, clock);
    window->show();
    return QApplication::exec();
}
