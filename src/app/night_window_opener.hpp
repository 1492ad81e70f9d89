// The "Night" item of the main window: the night window frmNight, made on
// first use from the night window module, which is loaded only then.
#pragma once

#include "app/night_window/night_window_factory.hpp"

class QWidget;

namespace orrivane {

class NightWindowOpener {
public:
    // owner is the main window; it owns the night window once made.
    explicit NightWindowOpener(QWidget* owner);

    // Shows the night window without waiting for it and brings it forward,
    // first loading the module and making the window for host.  A module
    // that cannot be loaded is reported in the program's message box.
    void show(const NightWindowHost& host);

    // The night window once made, else null.
    QWidget* window() const { return window_; }

private:
    QWidget* owner_;
    QWidget* window_ = nullptr;
};

}  // namespace orrivane
