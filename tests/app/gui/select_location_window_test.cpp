// The location chooser as the user meets it from "Select Loc'n": its
// controls, the sites it copies into the main window by click, arrow key,
// double click and OK, nothing copied with no entry selected, and its list
// following each new location file.
#include <memory>

#include <QApplication>
#include <QFontInfo>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "app/form_style.hpp"
#include "app/main_window.hpp"
#include "app/program_state.hpp"
#include "app/run/field_texts.hpp"
#include "app/select_location_window.hpp"
#include "app/start_up.hpp"
#include "clock/clock.hpp"
#include "double_click.hpp"
#include "location_loading.hpp"
#include "main_window_fixture.hpp"
#include "test_folder.hpp"

namespace orrivane {
namespace {

// A second file of three sites.
const QByteArray kThreeSites =
    "Southern sites\r\n"
    "Name, W longitude, latitude, zone\r\n"
    "\"Cerro Tololo\",70.4824,-30.1011,4\r\n"
    "\"La Silla\",70.4346,-29.1523,4\r\n"
    "\"Siding Spring\",-149.0340,-31.1636,-10\r\n";

using SiteFields = QStringList;  // Text1 to Text4

}  // namespace

// Each case starts a new program on a folder with two location files, neither of them loaded.
// Tests bring sites in through the file-open window, act on the chooser, and judge the result by
// the four site fields of the main window, which siteFields() reads back.
class SelectLocationWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { SubstituteFormFaces(); }

    void init() {
        // Both files are on disk before the program starts, but a test has to load one itself;
        // listIsEmptyBeforeAnyLoad relies on location.dat not being loaded at start-up.
        folder_ = std::make_unique<TestFolder>();
        WriteFile(folder_->path(), QStringLiteral("location.dat"), kTwoSites);
        WriteFile(folder_->path(), QStringLiteral("south.dat"), kThreeSites);
        startProgram();
        chooser_ = window_->locationChooser();
        QVERIFY(chooser_);
    }

    void cleanup() {
        // Ends the program before its folder goes; chooser_ must not be used again until the next
        // init().
        window_.reset();
        folder_.reset();
    }

    void windowHasItsCaptionPlaceAndControls() {
        QCOMPARE(chooser_->windowTitle(), QStringLiteral("Select Location"));
        QCOMPARE(chooser_->size(), QSize(344, 230));
        QCOMPARE(chooser_->pos(), QPoint(210, 37));
        // The chooser follows the application's own colours, unlike the file-open window with its
        // fixed grey.
        QCOMPARE(chooser_->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        QCOMPARE(chooser_->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(list()->geometry(), QRect(24, 24, 225, 184));
        // The list must stay in file order, because the tests expect row n of the list to copy
        // site n of the file.
        QVERIFY(!list()->isSortingEnabled());
        QCOMPARE(button("Command1")->geometry(), QRect(264, 24, 73, 25));
        QCOMPARE(button("Command1")->text(), QStringLiteral("OK"));
        QCOMPARE(button("Command2")->geometry(), QRect(264, 64, 73, 25));
        QCOMPARE(button("Command2")->text(), QStringLiteral("Cancel"));
        const QFontInfo drawn(list()->font());
        QCOMPARE(drawn.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(drawn.pixelSize(), 11);
        QVERIFY(drawn.bold());
        showFromMenu();
        QVERIFY(!chooser_->isModal());
    }

    void listIsEmptyBeforeAnyLoad() {
        showFromMenu();
        QCOMPARE(names(), QStringList());
        // OK with an empty list must still hide the chooser, and must leave the default site in
        // place.
        button("Command1")->click();
        QVERIFY(!chooser_->isVisible());
        QCOMPARE(siteFields(), defaultSiteFields());
    }

    void clickCopiesTheSiteAtOnce_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<SiteFields>("expected");
        // Numbers that are not negative carry a leading space where a minus sign would stand, and
        // a zero before the decimal point is dropped: 8 gives " 8", 0.3 gives " .3" and -7.5 gives
        // "-7.5".
        QTest::newRow("first") << 0 << SiteFields{"Kestrel Ridge Astr. Observatory", " 122.50514", " 53.45289", " 8"};
        QTest::newRow("second, a name with a comma") << 1 << SiteFields{"Hill site, north slope", " .3", " 8", "-7.5"};
    }

    void clickCopiesTheSiteAtOnce() {
        QFETCH(int, row);
        QFETCH(SiteFields, expected);
        loadAndShow(QStringLiteral("location.dat"));
        // Taken after the load and before the click, so that the comparison below covers the click
        // alone.
        const FieldTexts before = window_->fieldTexts();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, entryCentre(row));
        QCOMPARE(siteFields(), expected);
        QVERIFY(chooser_->isVisible());
        QCOMPARE(LocationStatus(*window_), QStringLiteral("LOCATION file was loaded."));
        const FieldTexts after = window_->fieldTexts();
        // Copying a site may touch only the four site fields; those from the date field to the
        // dawn field, both included, must keep their text.
        for (int field = kDateField; field <= kDawnField; ++field) QCOMPARE(after[field], before[field]);
    }

    void arrowKeysCopyTheNewEntry() {
        loadAndShow(QStringLiteral("south.dat"));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, entryCentre(0));
        QCOMPARE(siteFields(), (SiteFields{"Cerro Tololo", " 70.4824", "-30.1011", " 4"}));
        // Only the current row moves, from 0 to 1, with no mouse involved, so the copy has to
        // follow the selection and not just clicks.
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(siteFields(), (SiteFields{"La Silla", " 70.4346", "-29.1523", " 4"}));
        QTest::keyClick(list(), Qt::Key_Down);
        // The file has -149.0340: the final zero is dropped, and the minus sign takes the place of
        // the leading space.
        QCOMPARE(siteFields(), (SiteFields{"Siding Spring", "-149.034", "-31.1636", "-10"}));
    }

    void doubleClickAndOKCopyThenHide_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("double click") << true;
        QTest::newRow("OK") << false;
    }

    void doubleClickAndOKCopyThenHide() {
        QFETCH(bool, doubleClick);
        loadAndShow(QStringLiteral("south.dat"));
        if (doubleClick) {
            DoubleClick(list()->viewport(), entryCentre(1));
        } else {
            list()->setCurrentRow(1);
            // Blanks the site fields after the row is selected. Selecting may already have copied
            // the site, so only a copy made by OK itself can bring La Silla back.
            window_->setSettings({"", "", "", "", "-10"});
            button("Command1")->click();
        }
        QVERIFY(!chooser_->isVisible());
        QCOMPARE(siteFields(), (SiteFields{"La Silla", " 70.4346", "-29.1523", " 4"}));
    }

    void cancelOnlyHides() {
        loadAndShow(QStringLiteral("south.dat"));
        list()->setCurrentRow(2);
        // Written after the selection, so these typed values survive only if Cancel copies
        // nothing.
        window_->setSettings({"typed", "1", "2", "3", "-10"});
        button("Command2")->click();
        QVERIFY(!chooser_->isVisible());
        QCOMPARE(siteFields(), (SiteFields{"typed", "1", "2", "3"}));
    }

    // With no entry selected there is no site to copy: OK and a double click
    // on the empty part of the list only hide the chooser.
    void nothingSelectedCopiesNothing_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("OK") << false;
        QTest::newRow("double click below the entries") << true;
    }

    void nothingSelectedCopiesNothing() {
        QFETCH(bool, doubleClick);
        loadAndShow(QStringLiteral("location.dat"));
        // A newly filled list must have no selected entry; otherwise OK would have a site to copy
        // and the case would test something else.
        QVERIFY(list()->selectedItems().isEmpty());
        if (doubleClick) {
            // A point 5 pixels above the bottom edge lies below the two entries, so the double
            // click hits no item.
            DoubleClick(list()->viewport(), QPoint(10, list()->viewport()->height() - 5));
        } else {
            button("Command1")->click();
        }
        QVERIFY(list()->selectedItems().isEmpty());
        QVERIFY(!chooser_->isVisible());
        QCOMPARE(siteFields(), defaultSiteFields());
    }

    void enterAndEscPressNoButton() {
        loadAndShow(QStringLiteral("location.dat"));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            for (QPushButton* control : {button("Command1"), button("Command2")}) {
                // Each button gets the focus before the key, since a focused button is the
                // likeliest to react to Enter.
                control->setFocus();
                QTest::keyClick(control, key);
                QVERIFY(chooser_->isVisible());
            }
        }
        QCOMPARE(siteFields(), defaultSiteFields());
    }

    // The names listed are always the rows a click copies: a load while the
    // chooser is open, and a later showing, list the new file's sites.
    void eachLoadRefreshesTheNames() {
        loadAndShow(QStringLiteral("south.dat"));
        QCOMPARE(names(), (QStringList{"Cerro Tololo", "La Silla", "Siding Spring"}));
        // Selects the third row on purpose: the file loaded next has only two sites, so a
        // selection kept over the load would point past its end.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, entryCentre(2));

        // This load happens while the chooser is open, so its list has to be refilled without
        // being shown again.
        LoadFromOpenWindow(*window_, folder_->path(), QStringLiteral("location.dat"));
        QVERIFY(chooser_->isVisible());
        QCOMPARE(names(), (QStringList{"Kestrel Ridge Astr. Observatory", "Hill site, north slope"}));
        QVERIFY(list()->selectedItems().isEmpty());
        // Shows that the rows behind the names were changed too: row 1 now copies a site of the
        // new file and not La Silla.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, entryCentre(1));
        QCOMPARE(siteFields(), (SiteFields{"Hill site, north slope", " .3", " 8", "-7.5"}));

        button("Command2")->click();
        // This time the chooser is hidden during the load, and the names are checked at its next
        // showing.
        LoadFromOpenWindow(*window_, folder_->path(), QStringLiteral("south.dat"));
        showFromMenu();
        QCOMPARE(names(), (QStringList{"Cerro Tololo", "La Silla", "Siding Spring"}));
    }

    void closeBoxHidesAndShowingAgainRefills() {
        loadAndShow(QStringLiteral("location.dat"));
        chooser_->close();
        QVERIFY(!chooser_->isVisible());
        showFromMenu();
        // Exactly two names: a showing that added to the old list without clearing it would give
        // four.
        QCOMPARE(names(), (QStringList{"Kestrel Ridge Astr. Observatory", "Hill site, north slope"}));
    }

private:
    void showFromMenu() {
        menuItem("mnuSelectLocation")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(chooser_));
    }

    // The load comes first, so the chooser is shown with the sites of the named file already read.
    void loadAndShow(const QString& fileName) {
        LoadFromOpenWindow(*window_, folder_->path(), fileName);
        showFromMenu();
    }

    QStringList names() const {
        QStringList entries;
        for (int row = 0; row < list()->count(); ++row) entries << list()->item(row)->text();
        return entries;
    }

    // Takes the fields from kLocationField to kTimeZoneField, both included, in that order, which
    // is the order of name, longitude, latitude and zone in the expected lists.
    SiteFields siteFields() const {
        const FieldTexts texts = window_->fieldTexts();
        SiteFields fields;
        for (int field = kLocationField; field <= kTimeZoneField; ++field)
            fields << QString::fromStdString(texts[field]);
        return fields;
    }

    // Asks the program for its defaults and does not repeat them as literals, so a changed default
    // needs no change in these tests.
    static SiteFields defaultSiteFields() {
        const FieldTexts defaults = DefaultFieldTexts();
        SiteFields fields;
        for (int field = kLocationField; field <= kTimeZoneField; ++field) {
            fields << QString::fromStdString(defaults[field]);
        }
        return fields;
    }

    // Gives viewport coordinates, so clicks must be sent to list()->viewport(); the row must be in
    // the list at that moment.
    QPoint entryCentre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }

    QListWidget* list() const { return chooser_->findChild<QListWidget*>(QStringLiteral("List1")); }
    QPushButton* button(const char* name) const { return Named<QPushButton>(chooser_, QString::fromLatin1(name)); }

    // Set by init() for each case from the main window that startProgram() has just made.
    SelectLocationWindow* chooser_ = nullptr;
};

}  // namespace orrivane

QTEST_MAIN(orrivane::SelectLocationWindowTest)
#include "select_location_window_test.moc"
