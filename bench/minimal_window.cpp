// The yardstick for the desktop program's start-up: a Qt Widgets program
// that shows one label in a window and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Orrivane"));
    label.show();
    return QApplication::exec();
}
