// The "Night" item's loading of the night window module: a module that
// cannot be found is reported in the program's message box and makes no
// window; once found, the window is made once and shown again.
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "app/form_style.hpp"
#include "app/night_window_opener.hpp"
#include "app/run/field_texts.hpp"
#include "clock/clock.hpp"
#include "message_catcher.hpp"
#include "support/settings_apart.hpp"
#include "support/test_clock.hpp"

namespace orrivane {

class NightWindowOpenerTest : public QObject {
    Q_OBJECT

private slots:
    // The night window keeps its list and sites in the user's configuration
    // folder: the tests keep theirs apart.
    void initTestCase() { settingsApart_ = std::make_unique<SettingsApart>(); }

    void aMissingModuleIsReportedThenAFoundOneMakesOneWindow() {
        QWidget owner;
        QPushButton calculate(&owner);
        const FixedClock clock(kTestClockReading);
        const NightWindowHost host{[] { return DefaultFieldTexts(); }, &clock, &calculate, {}, {}};
        NightWindowOpener opener(&owner);
        {
            const MessageCatcher catcher;
            opener.show(host);
            QCOMPARE(catcher.messages().size(), 1);
            QCOMPARE(catcher.messages().front().title, QString::fromLatin1(kMessageTitle));
            QVERIFY(catcher.messages().front().text.startsWith(QStringLiteral("The night window cannot be loaded: ")));
            QVERIFY(opener.window() == nullptr);
        }
        QCoreApplication::addLibraryPath(QStringLiteral(ORRIVANE_NIGHT_WINDOW_DIR));
        opener.show(host);
        QWidget* window = opener.window();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("frmNight"));
        QVERIFY(window->isVisible());
        window->hide();
        opener.show(host);
        QCOMPARE(opener.window(), window);
        QVERIFY(window->isVisible());
    }

private:
    std::unique_ptr<SettingsApart> settingsApart_;
};

}  // namespace orrivane

QTEST_MAIN(orrivane::NightWindowOpenerTest)
#include "night_window_opener_test.moc"
