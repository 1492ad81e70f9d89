// What the desktop program and the night window module agree on: the module
// makes the night window frmNight for a main window, and the program loads
// the module only when the window is first asked for, so that the chart
// libraries stay out of the program's start-up.
#pragma once

#include <functional>
#include <string>

#include <QtPlugin>

#include "app/run/field_texts.hpp"
#include "catalogue/catalogue.hpp"
#include "clock/clock.hpp"

class QAbstractButton;
class QWidget;

namespace orrivane {

// The main window as the night window sees it.  Everything in it must
// outlive the night window; fieldTexts and clock are required.
struct NightWindowHost {
    std::function<FieldTexts()> fieldTexts;  // the fields' texts as they stand
    const Clock* clock = nullptr;            // read when the date is 0
    QAbstractButton* calculate = nullptr;    // "Calculate", whose every press the window follows; may be null
    // The name of the catalogue object whose place the target fields hold
    // (chosen by "Find Object"), empty when they hold none; may be empty.
    std::function<std::string()> targetName;
    // The catalogue, which the observing list looks names up in: read on
    // the first call, the one the main window's "Find Object" reads too, so
    // that the module holds no tables of its own; required for a name to
    // be looked up.
    std::function<const catalogue::Catalogue&()> catalogue;
};

class NightWindowFactory {
public:
    virtual ~NightWindowFactory() = default;

    // Makes frmNight as a window of its own beside owner, which owns it; the
    // window reads the host's fields when it is shown and after every press
    // of "Calculate".
    virtual QWidget* makeNightWindow(const NightWindowHost& host, QWidget* owner) = 0;
};

}  // namespace orrivane

#define ORRIVANE_NIGHT_WINDOW_FACTORY_IID "org.orrivane.NightWindowFactory/1.2"
Q_DECLARE_INTERFACE(orrivane::NightWindowFactory, ORRIVANE_NIGHT_WINDOW_FACTORY_IID)
