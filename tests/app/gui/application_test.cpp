// The desktop program's application object: the numeric locale stays "C"
// whatever the environment asks for, and a failure thrown inside a slot or
// an event handler is shown in the program's message box while the program
// runs on.
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/application.hpp"
#include "app/form_style.hpp"
#include "message_catcher.hpp"
#include "support/decimal_comma_locale.hpp"

namespace orrivane {

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // main() started the application in a German environment.
    void numericLocaleStaysC() {
        QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), std::string("C"));
        QCOMPARE(std::string(std::setlocale(LC_MONETARY, nullptr)), std::string(kDecimalCommaLocale));
    }

    void failureInASlotIsShownAndTheProgramRunsOn() {
        QPushButton faulty(QStringLiteral("Faulty"));
        QObject::connect(&faulty, &QPushButton::clicked, [] { throw std::out_of_range("field index 28"); });
        int healthyClicks = 0;
        QPushButton healthy(QStringLiteral("Healthy"));
        QObject::connect(&healthy, &QPushButton::clicked, [&healthyClicks] { ++healthyClicks; });

        const MessageCatcher catcher;
        QTest::mouseClick(&faulty, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages().first().title, QString::fromLatin1(kMessageTitle));
        QCOMPARE(catcher.messages().first().buttons, 1);
        QVERIFY2(catcher.messages().first().text.contains(QStringLiteral("field index 28")),
                 qPrintable(catcher.messages().first().text));

        QTest::mouseClick(&healthy, Qt::LeftButton);
        QCOMPARE(healthyClicks, 1);
    }

    void failureInATimedSlotIsShownToo() {
        const MessageCatcher catcher;
        QTimer::singleShot(0, [] { throw std::invalid_argument("a width of 3"); });
        QTRY_COMPARE(catcher.messages().size(), 1);
        QVERIFY(catcher.messages().first().text.contains(QStringLiteral("a width of 3")));
    }
};

}  // namespace orrivane

// The application is made as the program makes it, in an environment that
// asks for a decimal comma.
int main(int argc, char** argv) {
    if (!orrivane::UseDecimalCommaLocale()) {
        std::fprintf(stderr, "the locale %s could not be set or built\n", orrivane::kDecimalCommaLocale);
        return EXIT_FAILURE;
    }
    setenv("LC_ALL", orrivane::kDecimalCommaLocale, 1);
    orrivane::Application application(argc, argv);
    orrivane::ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
