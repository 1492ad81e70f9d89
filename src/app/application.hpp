// The desktop program's application object: numbers stay in the "C"
// numeric locale, and nothing thrown inside an event ends the program.
#pragma once

#include <QApplication>

namespace orrivane {

class Application : public QApplication {
public:
    // Starts the window toolkit, which takes the process's locale from the
    // environment, then puts LC_NUMERIC back to "C", so that no number
    // written or read through the C library takes a decimal comma.
    Application(int& argc, char** argv);

    // Delivers one event.  A failure thrown by a slot or an event handler is
    // the last resort's business: it is shown in the program's message box,
    // the event counts as not handled, and the program runs on.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orrivane
