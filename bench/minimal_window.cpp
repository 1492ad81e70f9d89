// The yardstick for the desktop program's start-up: a Qt Widgets program
// that shows one label in a window of the main window's size and nothing
// else.  The probe starts it in the same working folder as the program, with
// the boundary table and a settings file that it does not read.
#include <QApplication>
#include <QLabel>

namespace {

// The size of the desktop program's main window in pixels, its 602 x 426
// form and the menu bar above it, so that both windows ask the server for
// buffers of one size.
constexpr int kMainWindowWidth = 602;
constexpr int kMainWindowHeight = 445;

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Orrivane"));
    label.resize(kMainWindowWidth, kMainWindowHeight);
    label.show();
    return QApplication::exec();
}
