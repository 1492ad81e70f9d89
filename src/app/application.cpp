#include "app/application.hpp"

#include <clocale>
#include <exception>

#include "app/form_style.hpp"

namespace orrivane {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { std::setlocale(LC_NUMERIC, "C"); }

namespace {

// The text of the last-resort message box for a failure that no part of the
// program expected.
QString UnexpectedFailureText(const char* what) {
    return QStringLiteral("An unexpected error stopped this action: %1\n\nThe program goes on; please report this.")
        .arg(QString::fromUtf8(what));
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowMessage(activeWindow(), UnexpectedFailureText(failure.what()));
    } catch (...) {
        ShowMessage(activeWindow(), UnexpectedFailureText("an unknown failure"));
    }
    return false;
}

}  // namespace orrivane
