// The object finder as the user meets it from "Find Object": the catalogue
// read only then, results as a name is typed, a click that only selects,
// OK and a double click that copy the place into the target fields, a body
// placed at the main window's date and time with a line that says it
// moves, and Cancel that changes nothing.
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/find_object_window.hpp"
#include "app/form_style.hpp"
#include "app/main_window.hpp"
#include "app/run/body_target_place.hpp"
#include "double_click.hpp"
#include "main_window_fixture.hpp"
#include "message_catcher.hpp"

namespace orrivane {

// Runs the object finder against a real main window that init() builds anew for each test and
// cleanup() removes. openFinder() triggers the menu item and stores the finder in finder_; the
// small accessors at the end look up its search box, list and status line through that pointer, so
// a test has to open the finder before it uses them. The tests type and click in the finder, then
// read the outcome from the main window's fields and from targetName().
class FindObjectWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SubstituteFormFaces(); }

    void init() {
        folder_ = std::make_unique<TestFolder>();
        state_.boundaries = LoadBoundaryTable(ORRIVANE_DATA_DIR "/Constell.dat");
        window_ = std::make_unique<MainWindow>(state_, clock_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The date is packed as YYYY.MMDD, so this is 2000-01-01. Tests that need another date
        // overwrite the field before they open the finder.
        field(kDateField)->setText(QStringLiteral("2000.0101"));
    }

    void cleanup() {
        // The finder is a child of the window and goes with it, so finder_ must not be used again
        // until the next openFinder().
        window_.reset();
        folder_.reset();
    }

    // The main window is made without the finder: the catalogue is read on
    // the item's first use.
    void theFinderIsMadeOnFirstUse() {
        // The search is by type alone, so a finder under any control name would be noticed.
        QVERIFY(window_->findChild<FindObjectWindow*>() == nullptr);
        openFinder();
        QCOMPARE(finder_->objectName(), QStringLiteral("frmFindObject"));
        QCOMPARE(finder_->windowTitle(), QStringLiteral("Find Object"));
        QVERIFY(finder_->isVisible());
        for (const char* name : {"cmdOK", "cmdCancel"}) QVERIFY(Named<QPushButton>(finder_, name) != nullptr);
        QCOMPARE(list()->headerItem()->text(0), QStringLiteral("Name"));
        QCOMPARE(list()->columnCount(), 4);
    }

    void typingListsTheMatches() {
        openFinder();
        // The keys arrive one by one, so the list passes through the matches of each shorter text;
        // only the final state is checked.
        QTest::keyClicks(search(), QStringLiteral("orion neb"));
        QCOMPARE(list()->topLevelItemCount(), 1);
        const QTreeWidgetItem* m42 = list()->topLevelItem(0);
        QCOMPARE(m42->text(0), QStringLiteral("M 42"));
        QCOMPARE(m42->text(1), QStringLiteral("star cluster with nebula"));
        QCOMPARE(m42->text(2), QStringLiteral("4.00"));
        QCOMPARE(m42->text(3), QStringLiteral("Ori"));
        search()->setText(QStringLiteral("Omega"));
        // The order of the two rows matters too: the next test takes row 1 as M 17.
        QCOMPARE(list()->topLevelItemCount(), 2);
        search()->setText(QStringLiteral("Betelgeuze"));
        QCOMPARE(list()->topLevelItemCount(), 0);
        // The misspelt name lists nothing, but the status line has to offer the right spelling.
        QVERIFY(Named<QLabel>(finder_, "lblStatus")->text().contains(QStringLiteral("Betelgeuse")));
    }

    void aClickOnlySelectsAndOkCopiesThePlace() {
        const QString location = MainWindowFixture::text(kLocationField);
        openFinder();
        search()->setText(QStringLiteral("Omega"));
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the tree widget itself.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, itemCentre(1));
        QCOMPARE(MainWindowFixture::text(kRightAscensionField), QStringLiteral("12.34"));
        QTest::mouseClick(Named<QPushButton>(finder_, "cmdOK"), Qt::LeftButton);
        QVERIFY(!finder_->isVisible());
        // Packed as H.MMSS, 18.204711 reads 18h 20m 47.11s; the declination -16.10175 reads 16
        // degrees 10 minutes 17.5 seconds south.
        QCOMPARE(MainWindowFixture::text(kRightAscensionField), QStringLiteral("18.204711"));  // M 17, the second entry
        QCOMPARE(MainWindowFixture::text(kDeclinationField), QStringLiteral("-16.10175"));
        QCOMPARE(MainWindowFixture::text(kAboveEpochField), QStringLiteral("2000"));
        QCOMPARE(MainWindowFixture::text(kLocationField), location);
        // The night window names the object while the fields hold its place.
        QCOMPARE(window_->targetName(), "M 17");
        // The new text differs by only 0.11 seconds of right ascension, yet the name must go,
        // because the fields no longer hold the copied place.
        field(kRightAscensionField)->setText(QStringLiteral("18.2047"));
        QCOMPARE(window_->targetName(), "");
    }

    // Arcturus moves about 2 arcseconds a year to the south. Over 25 years that takes its
    // declination from about 19 degrees 10 minutes 57 seconds to the 6.7 seconds of 19.10067.
    void aDoubleClickCopiesAStarCarriedToTheDate() {
        field(kDateField)->setText(QStringLiteral("2025.0101"));
        openFinder();
        search()->setText(QStringLiteral("Arcturus"));
        DoubleClick(list()->viewport(), itemCentre(0));
        QVERIFY(!finder_->isVisible());
        QCOMPARE(MainWindowFixture::text(kRightAscensionField), QStringLiteral("14.153774"));
        QCOMPARE(MainWindowFixture::text(kDeclinationField), QStringLiteral("19.10067"));
    }

    // 2025-01-16 23:00 at a zone of 7 hours west, 2025-01-17 06:00 UTC.
    void aBodyIsPlacedAtTheMainWindowsInstant() {
        field(kDateField)->setText(QStringLiteral("2025.0116"));
        field(kTimeField)->setText(QStringLiteral("23"));
        field(kTimeZoneField)->setText(QStringLiteral("7"));
        openFinder();
        search()->setText(QStringLiteral("mars"));
        QVERIFY(list()->topLevelItemCount() >= 2);  // Marsic follows
        QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Mars"));
        QCOMPARE(list()->topLevelItem(0)->text(1), QStringLiteral("planet"));
        // No row has been clicked yet, so the first match already counts as chosen. The line gives
        // the local date of the fields, not the UTC date a day later.
        QCOMPARE(status()->text(), QStringLiteral("Mars moves: its place is for 2025-01-16 23:00 local time"));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, itemCentre(1));
        // Row 1 is no moving body, so choosing it has to clear the line.
        QCOMPARE(status()->text(), QString());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, itemCentre(0));
        QVERIFY(status()->text().startsWith(QStringLiteral("Mars moves")));
        QTest::mouseClick(Named<QPushButton>(finder_, "cmdOK"), Qt::LeftButton);
        QVERIFY(!finder_->isVisible());
        FieldTexts expected;
        // 06:00 UTC is a quarter of a day past midnight, and midnight falls at .5 of a Julian
        // Date, hence 2460692.5 + 0.25. The expected place comes from the same routine, so this
        // checks the instant, not the planet's theory.
        PutBodyPlace(night::Body::kMars, 2460692.75, expected);
        for (int target : {kRightAscensionField, kDeclinationField, kAboveEpochField}) {
            QCOMPARE(MainWindowFixture::text(target), QString::fromStdString(expected[target]));
        }
        QCOMPARE(MainWindowFixture::text(kAboveEpochField), QStringLiteral("2000"));
        QCOMPARE(window_->targetName(), "Mars");
    }

    void aBodyOutsideThePlannersYearsGivesAMessage() {
        field(kDateField)->setText(QStringLiteral("1850.0101"));
        // Taken after the date is typed, so that the comparison at the end covers only what OK
        // does.
        const FieldTexts before = window_->fieldTexts();
        openFinder();
        search()->setText(QStringLiteral("Moon"));
        const MessageCatcher catcher;
        QTest::mouseClick(Named<QPushButton>(finder_, "cmdOK"), Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages().front().text,
                 QStringLiteral("The place of Moon: the year 1850 is outside 1900 to 2100"));
        QVERIFY(window_->fieldTexts() == before);
    }

    void cancelChangesNothing() {
        const FieldTexts before = window_->fieldTexts();
        openFinder();
        // A name is typed first so that Cancel is tried with a search under way.
        search()->setText(QStringLiteral("Vega"));
        QTest::mouseClick(Named<QPushButton>(finder_, "cmdCancel"), Qt::LeftButton);
        QVERIFY(!finder_->isVisible());
        QVERIFY(window_->fieldTexts() == before);
    }

private:
    void openFinder() {
        menuItem("mnuFindObject")->trigger();
        finder_ = window_->findChild<FindObjectWindow*>(QStringLiteral("frmFindObject"));
        QVERIFY(finder_ != nullptr);
    }
    QLineEdit* search() const { return Named<QLineEdit>(finder_, "txtObject"); }
    QTreeWidget* list() const { return Named<QTreeWidget>(finder_, "lstObjects"); }
    QLabel* status() const { return Named<QLabel>(finder_, "lblStatus"); }
    // The row counts from 0 and must be below the list's topLevelItemCount().
    QPoint itemCentre(int row) const { return list()->visualItemRect(list()->topLevelItem(row)).center(); }

    // Owned by the main window; null until the first openFinder().
    FindObjectWindow* finder_ = nullptr;
};

}  // namespace orrivane

QTEST_MAIN(orrivane::FindObjectWindowTest)
#include "find_object_window_test.moc"
