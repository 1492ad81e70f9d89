// Loading the system's font configuration ahead of the first text.
#pragma once

#include <thread>

namespace orrivane {

// Starts reading the font configuration and the font cache (some
// milliseconds of work that the first text laid out would otherwise wait
// for) on a second thread, so that it runs while the window toolkit starts.
// Join the thread before the first widget is made.  When no thread can be
// started, the returned thread is empty and the toolkit reads the
// configuration itself when it first needs a font.
std::jthread StartFontConfigLoading();

}  // namespace orrivane
