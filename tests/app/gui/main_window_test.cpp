// The main window as the user meets it: its controls by name, their texts,
// places, colours and fonts, a calculation run from the "Calculate" button,
// a refused run, the menus, and the tab order.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "app/form_style.hpp"
#include "app/main_window.hpp"
#include "app/program_state.hpp"
#include "app/run/calculate.hpp"
#include "app/run/field_texts.hpp"
#include "app/select_location_window.hpp"
#include "app/settings_file.hpp"
#include "clock/clock.hpp"
#include "main_window_fixture.hpp"
#include "support/decimal_comma_locale.hpp"
#include "support/settings_apart.hpp"
#include "test_folder.hpp"

namespace orrivane {
namespace {

// Examines the main window through what a user or a caller can reach: control names, texts,
// geometry, colours, fonts, menu actions and the focus chain. Each test gets a new window over a
// made-up boundary table and a fixed clock, so a run of Calculate() on the same texts predicts
// what the "Calculate" button must write. Tables of names and expected values feed the checks that
// repeat for many controls. The helpers in this unnamed namespace serve the menu and window-count
// tests, and the private members of the class search the window's central widget or its help menu.
const QColor kFormColour(255, 224, 192);

// A site name wider than the LOCATION field.
const QString kLongSiteName = QStringLiteral("Cerro Tololo Inter-American Observatory");

// The captions of a menu's items, separators as "-".
QStringList ItemCaptions(const QList<QAction*>& actions) {
    QStringList captions;
    // text() keeps the ampersand of a shortcut, so the expected captions have to carry it as well,
    // as in "&Night".
    for (const QAction* action : actions) captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// The visible top-level windows of one control name.
int OpenWindowsNamed(const QString& name) {
    int count = 0;
    // The list covers the whole application and includes hidden windows, so without the visibility
    // test a window that was closed but kept would be counted.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) ++count;
    }
    return count;
}

}  // namespace

// QObject has to stay the first base for moc. A slot whose name ends in _data fills the rows for
// the slot of the same name, which then runs once for each row, with init() and cleanup() around
// each run.
class MainWindowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The night window keeps its list and sites in the user's
        // configuration folder: the tests keep theirs apart.
        settingsApart_ = std::make_unique<SettingsApart>();
        // Done once, before init() makes the first window, so that the controls are created with
        // the substitution in force.
        SubstituteFormFaces();
        // Adds a folder to those in which Qt looks for plugins, for the tests that open the night
        // window.
        QCoreApplication::addLibraryPath(QStringLiteral(ORRIVANE_NIGHT_WINDOW_DIR));
    }

    // Each test runs in a folder of its own, where "Exit" writes the
    // settings file.
    void init() {
        folder_ = std::make_unique<TestFolder>();
        // A one-row boundary table that puts every position in "XYZ", so a
        // run shows whether the window handed the table on.
        state_.boundaries = BoundaryTable{{BoundaryRow{0.0, 24.0, -90.0, "XYZ"}}, true, {}};
        window_ = std::make_unique<MainWindow>(state_, clock_);
        window_->show();
        // show() returns before the window system has put the window on the screen, so the tests
        // wait here until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        // This runs after a failed test too, so the next init() does not meet a window left over
        // from the last one. The window goes first, while its folder still exists.
        window_.reset();
        folder_.reset();
    }

    // Every message box of the program carries this title; the other tests
    // compare with the constant.
    void messageBoxesAreTitledWithTheProgramsName() {
        QCOMPARE(QString::fromLatin1(kMessageTitle), QStringLiteral("Vantor41"));
    }

    void fieldsStartWithTheirDefaultTexts() {
        const FieldTexts defaults = DefaultFieldTexts();
        // Fields count from 1, as in the control names Text1, Text2 and so on, and FieldTexts is
        // indexed by the same number.
        for (int field = 1; field <= kFieldCount; ++field) {
            QCOMPARE(text(field), QString::fromStdString(defaults[field]));
        }
        // The output fields are also compared with literal texts, since the loop above would
        // accept whatever DefaultFieldTexts() returns. The constellation starts as one blank, the
        // others as "0".
        for (int field = kNewRightAscensionField; field <= kDawnField; ++field) {
            QCOMPARE(text(field), field == kConstellationField ? QStringLiteral(" ") : QStringLiteral("0"));
        }
    }

    // The rows are a sample of the labels; the total is checked in
    // windowHasItsCaptionIconAndFixedSize().
    void labelsShowTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("title") << "Label1"
                               << "ORRIVANE v4.2 for Windows";
        QTest::newRow("status") << "Label2"
                                << "LOCATION file has NOT been loaded";
        QTest::newRow("location") << "Label3"
                                  << "LOCATION";
        QTest::newRow("longitude") << "Label4"
                                   << "LONGITUDE (+ to W)";
        QTest::newRow("longitude unit") << "Label5"
                                        << "D.MS";
        QTest::newRow("new epoch unit") << "Label21"
                                        << "YYYY.y";
        QTest::newRow("correction") << "Label28"
                                    << "Corr'n (+ JD = HJD)";
        QTest::newRow("correction unit") << "Label29"
                                         << "0.000dd";
        // A single blank here and an empty text in the next row are different captions, and the
        // comparison keeps them apart.
        QTest::newRow("air mass unit, a blank") << "Label37"
                                                << " ";
        QTest::newRow("constellation unit, empty") << "Label41"
                                                   << "";
        QTest::newRow("dawn unit") << "Label53"
                                   << "H.MS";
        QTest::newRow("twilight") << "Label54"
                                  << "DEFINITION OF TWILIGHT: Sun altitude =";
        QTest::newRow("twilight unit") << "Label55"
                                       << "degrees";
        // The two blanks after "negative" are part of the caption.
        QTest::newRow("twilight note") << "Label56"
                                       << "(negative  means below horizon)";
    }

    void labelsShowTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // label() stops the program with the missing name, so no null check is needed here.
        QCOMPARE(label(name)->text(), caption);
    }

    void windowHasItsCaptionIconAndFixedSize() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Orrivane for Windows"));
        // The icon is set once the window has been painted.
        QTRY_VERIFY(!window_->windowIcon().pixmap(QSize(32, 32)).isNull());
        // The size is that of the area below the menu bar, so it does not depend on how high the
        // bar is drawn.
        QCOMPARE(window_->centralWidget()->size(), QSize(602, 426));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar with top 0
        // and height 22 has its bottom at 21, and the central widget then starts at 22.
        QCOMPARE(window_->centralWidget()->geometry().top(), window_->menuBar()->geometry().bottom() + 1);
        // The search goes through all levels below the central widget, so a label added anywhere
        // in it changes this count.
        QCOMPARE(findChildren<QLabel>().size(), 56);
        QCOMPARE(findChildren<QLineEdit>().size(), kFieldCount);
    }

    // Each rectangle is x, y, width, height in pixels, relative to the central widget. "Text1",
    // for example, starts 96 from the left and 64 from the top, on the same line as its caption
    // "Label3".
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("title") << "Label1" << QRect(136, 8, 289, 25);
        QTest::newRow("status") << "Label2" << QRect(8, 40, 265, 17);
        QTest::newRow("location caption") << "Label3" << QRect(8, 64, 81, 17);
        QTest::newRow("location") << "Text1" << QRect(96, 64, 193, 19);
        QTest::newRow("longitude caption") << "Label4" << QRect(8, 88, 137, 17);
        QTest::newRow("longitude") << "Text2" << QRect(160, 88, 81, 19);
        QTest::newRow("longitude unit") << "Label5" << QRect(248, 88, 41, 17);
        QTest::newRow("latitude unit, lower") << "Label7" << QRect(248, 120, 41, 17);
        QTest::newRow("new epoch") << "Text10" << QRect(160, 280, 81, 19);
        QTest::newRow("twilight caption") << "Label54" << QRect(8, 304, 153, 33);
        QTest::newRow("twilight") << "Text27" << QRect(160, 312, 81, 19);
        QTest::newRow("twilight unit") << "Label55" << QRect(248, 312, 49, 17);
        QTest::newRow("twilight note") << "Label56" << QRect(144, 336, 161, 17);
        QTest::newRow("calculate") << "Command1" << QRect(112, 360, 97, 41);
        QTest::newRow("new right ascension caption") << "Label22" << QRect(312, 40, 121, 17);
        QTest::newRow("new right ascension") << "Text11" << QRect(440, 40, 105, 19);
        QTest::newRow("constellation") << "Text20" << QRect(440, 256, 105, 19);
        QTest::newRow("dawn") << "Text26" << QRect(440, 400, 105, 19);
        QTest::newRow("dawn unit") << "Label53" << QRect(552, 400, 41, 17);
    }

    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // The rows mix labels, fields and a button, so the search is for their common base
        // QWidget.
        QWidget* control = window_->centralWidget()->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), place);
    }

    void windowAndLabelsHaveTheirColours() {
        QCOMPARE(window_->centralWidget()->palette().color(QPalette::Window), kFormColour);
        for (const QLabel* each : findChildren<QLabel>()) {
            QCOMPARE(each->palette().color(QPalette::Window), kFormColour);
            // A label paints its own background colour only when this is set; the palette alone
            // would not show that the colour is drawn.
            QVERIFY(each->autoFillBackground());
        }
        QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    }

    void controlsHaveTheirFonts_data() {
        QTest::addColumn<QString>("name");
        // Sizes are in pixels, so the expected numbers do not change with the resolution of the
        // screen.
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("title") << "Label1" << 18 << true;
        QTest::newRow("caption") << "Label4" << 11 << true;
        QTest::newRow("unit") << "Label5" << 11 << false;
        QTest::newRow("twilight unit") << "Label55" << 11 << false;
        QTest::newRow("twilight note") << "Label56" << 11 << false;
        QTest::newRow("field") << "Text1" << 11 << true;
        QTest::newRow("calculate") << "Command1" << 11 << true;
    }

    void controlsHaveTheirFonts() {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        const QWidget* control = window_->centralWidget()->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // QFontInfo describes the font that is really used after matching, whereas QFont would
        // only repeat what was asked for. A missing face therefore fails here.
        const QFontInfo drawn(control->font());
        QCOMPARE(drawn.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(drawn.pixelSize(), pixels);
        QCOMPARE(drawn.bold(), bold);
    }

    void calculateFillsEveryFieldAsTheRunSays() {
        // The expected outcome is worked out before the click from the default texts. The clock is
        // fixed, so this run and the button's run read the same instant.
        const RunOutcome expected = Calculate(DefaultFieldTexts(), clock_, state_.boundaries);
        QVERIFY(!expected.Refused());
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        for (int field = 1; field <= kFieldCount; ++field) {
            QCOMPARE(text(field), QString::fromStdString(expected.fields[field]));
        }
        // These literals guard against an error shared by both runs. The date is packed as
        // YYYY.MMDD and the time as H.MMSS: 5 March 2024, 21:05:34.
        QCOMPARE(text(kDateField), QStringLiteral("2024.0305"));
        QCOMPARE(text(kTimeField), QStringLiteral("21.0534"));
        QCOMPARE(text(kConstellationField), QStringLiteral("XYZ"));
    }

    // Under a German locale, which writes a decimal comma, the window shows
    // the same texts as under "C" ("122.50514", not "1,2.250514").
    void calculateUnderADecimalCommaLocaleKeepsThePoint() {
        // Worked out before the locale changes, so these are the texts of the "C" locale.
        const RunOutcome expected = Calculate(DefaultFieldTexts(), clock_, state_.boundaries);
        // Declared ahead of the change so that its end is reached on every way out, including the
        // early return of a failed comparison.
        const CLocaleAtEnd restore;
        QVERIFY2(UseDecimalCommaLocale(), kDecimalCommaLocale);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        for (int field = 1; field <= kFieldCount; ++field) {
            QCOMPARE(text(field), QString::fromStdString(expected.fields[field]));
        }
        QCOMPARE(text(kLongitudeField), QStringLiteral("122.50514"));
        // The leading blank belongs to the text. 21:05:34 on 5 March is 2460375.37887 when read as
        // UT; the field is a third of a day later, so the local time has been carried eight hours
        // forward to UT.
        QCOMPARE(text(kJulianDateField), QStringLiteral(" 2460375.71219"));
    }

    void calculateReadsWhatWasTyped() {
        QLineEdit* date = field(kDateField);
        // Keys are inserted into the text already there, so the default has to be removed first.
        date->clear();
        QTest::keyClicks(date, QStringLiteral("2000.0621"));
        // Only the date differs from the defaults, which shows that the run takes the typed text
        // and leaves the other inputs as they stood.
        FieldTexts typed = DefaultFieldTexts();
        typed[kDateField] = "2000.0621";
        const RunOutcome expected = Calculate(typed, clock_, state_.boundaries);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        for (int field = 1; field <= kFieldCount; ++field) {
            QCOMPARE(text(field), QString::fromStdString(expected.fields[field]));
        }
    }

    void refusedRunChangesNoFieldAndSaysWhy() {
        field(kTimeZoneField)->setText(QStringLiteral("40000"));
        // Taken with the bad time zone already in place: a refused run must leave that text
        // standing too, so that the user can correct it.
        const FieldTexts before = window_->fieldTexts();

        bool answered = false;
        QString title;
        QString message;
        qsizetype buttons = 0;
        // The message box is modal, so the click below does not return until the box is closed.
        // The timer is therefore set first and fires inside the box's own event loop, where it
        // reads the box and presses OK.
        QTimer::singleShot(0, this, [&] {
            // Set before the box is looked for. If no box is up, the wait below still ends and the
            // empty title then fails the comparison.
            answered = true;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            title = box->windowTitle();
            message = box->text();
            buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        // If no box appeared, the timer has not fired yet when the click returns. Waiting here
        // runs the event loop, so the lambda is done while the local variables it refers to still
        // exist.
        QTRY_VERIFY(answered);

        QCOMPARE(title, QString::fromLatin1(kMessageTitle));
        QCOMPARE(buttons, 1);
        QVERIFY2(message.contains(QStringLiteral("40000")), qPrintable(message));
        QVERIFY(window_->fieldTexts() == before);
    }

    // A site name longer than the LOCATION field shows from its first
    // character, not scrolled to its end, however the program sets it: from
    // the settings file at start-up, from the chooser, or by a run.
    void longSiteNameFromTheSettingsShowsItsStart() {
        // The window's own settings are taken and only the site name is replaced, so the other
        // values stay as they were.
        Settings settings = window_->settings();
        settings.location = kLongSiteName.toStdString();
        window_->setSettings(settings);
        verifyLocationShowsItsStart();
    }

    void longSiteNameFromTheChooserShowsItsStart() {
        auto* chooser = window_->locationChooser();
        QVERIFY(chooser);
        // The signal is sent directly, without opening the chooser or picking a row, so only the
        // main window's handling is tested. The coordinates are packed as D.MMSS: 70.4824 is 70
        // degrees 48 minutes 24 seconds west.
        emit chooser->siteChosen(
            SiteTexts{kLongSiteName, QStringLiteral("70.4824"), QStringLiteral("-30.1011"), QStringLiteral("4")});
        verifyLocationShowsItsStart();
    }

    void longSiteNameAfterARunShowsItsStart() {
        field(kLocationField)->setText(kLongSiteName);
        // Setting a text leaves the cursor at its end. This confirms that the field starts out
        // scrolled the wrong way, so that the run itself has to bring the start back.
        QCOMPARE(field(kLocationField)->cursorPosition(), kLongSiteName.size());
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        verifyLocationShowsItsStart();
    }

    void menusHaveTheirItemsInOrder() {
        const QList<QAction*> bar = window_->menuBar()->actions();
        QCOMPARE(ItemCaptions(bar), (QStringList{"File", "Select Loc'n", "Help", "&Night", "Find &Object"}));
        QVERIFY(bar[0]->menu() != nullptr);
        // An entry without a menu acts as soon as it is chosen; only "File" and "Help" open a
        // list.
        QVERIFY(bar[1]->menu() == nullptr);
        QVERIFY(bar[2]->menu() != nullptr);
        QVERIFY(bar[3]->menu() == nullptr);
        QCOMPARE(bar[3]->objectName(), QStringLiteral("mnuNight"));
        QVERIFY(bar[4]->menu() == nullptr);
        QCOMPARE(bar[4]->objectName(), QStringLiteral("mnuFindObject"));
        QCOMPARE(ItemCaptions(bar[0]->menu()->actions()), (QStringList{"Open ...", "-", "Exit"}));
        QCOMPARE(ItemCaptions(bar[2]->menu()->actions()),
                 (QStringList{"Help1 - Input", "Help2 - Output", "Help3 - Justification", "-", "About"}));
    }

    void menuItemsHaveTheirNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("file menu") << "mnuFile"
                                   << "File";
        QTest::newRow("open") << "mnuOpen"
                              << "Open ...";
        QTest::newRow("exit") << "mnuExit"
                              << "Exit";
        QTest::newRow("select location") << "mnuSelectLocation"
                                         << "Select Loc'n";
        QTest::newRow("help menu") << "mnuHelp"
                                   << "Help";
        QTest::newRow("help page 1") << "mnuHelp1"
                                     << "Help1 - Input";
        QTest::newRow("help page 2") << "mnuHelp2"
                                     << "Help2 - Output";
        QTest::newRow("help page 3") << "mnuHelp3"
                                     << "Help3 - Justification";
        QTest::newRow("about") << "mnuAbout"
                               << "About";
        QTest::newRow("find object") << "mnuFindObject"
                                     << "Find &Object";
    }

    void menuItemsHaveTheirNames() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const QList<QAction*> named = window_->findChildren<QAction*>(name);
        // A second action of the same name would make menuItem() return whichever comes first, so
        // exactly one is required.
        QCOMPARE(named.size(), 1);
        QCOMPARE(named[0]->text(), caption);
    }

    void helpItemsShowOneWindowEach_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("page 1") << "mnuHelp1"
                                << "frmHelp1";
        QTest::newRow("page 2") << "mnuHelp2"
                                << "frmHelp2";
        QTest::newRow("page 3") << "mnuHelp3"
                                << "frmHelp3";
        QTest::newRow("about") << "mnuAbout"
                               << "frmAbout";
    }

    void helpItemsShowOneWindowEach() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        // The bytes from qPrintable() last only to the end of this statement, which is enough
        // because menuItem() copies the name into a QString.
        QAction* action = menuItem(qPrintable(item));
        QVERIFY(helpMenu()->actions().contains(action));
        QCOMPARE(OpenWindowsNamed(window), 0);
        action->trigger();
        // The second trigger has to bring up the window that is already there; a new window each
        // time would make the count 2.
        action->trigger();
        QCOMPARE(OpenWindowsNamed(window), 1);
        QVERIFY(window_->isVisible());
    }

    // The night window is made on the first use of "Night" and shown again
    // on the next; it reads the fields without writing to them.
    void nightItemOpensOneWindow() {
        QAction* night = window_->findChild<QAction*>(QStringLiteral("mnuNight"));
        QVERIFY(night);
        QVERIFY(window_->findChild<QWidget*>(QStringLiteral("frmNight")) == nullptr);
        const FieldTexts before = window_->fieldTexts();
        night->trigger();
        auto* first = window_->findChild<QWidget*>(QStringLiteral("frmNight"));
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // Hidden so that the second trigger has something to do: it must show this same window
        // again. The pointer comparison below would catch a replacement.
        first->hide();
        night->trigger();
        QCOMPARE(window_->findChild<QWidget*>(QStringLiteral("frmNight")), first);
        QCOMPARE(OpenWindowsNamed(QStringLiteral("frmNight")), 1);
        QVERIFY(window_->fieldTexts() == before);
    }

    // The night window looks names up in the catalogue that the main window
    // reads for "Find Object": a name alone adds its object to the list.
    void nightWindowLooksNamesUpInTheCatalogue() {
        menuItem("mnuNight")->trigger();
        auto* night = window_->findChild<QWidget*>(QStringLiteral("frmNight"));
        QVERIFY(night);
        auto* table = night->findChild<QTableWidget*>(QStringLiteral("tblTargets"));
        // The list may already hold entries, so the new row is expected at the old count, which is
        // also its index.
        const int rows = table->rowCount();
        // Typed without the blank of the catalogue's "M 42"; the lookup must still find it, and
        // the list keeps the name as typed.
        night->findChild<QLineEdit*>(QStringLiteral("txtAddTarget"))->setText(QStringLiteral("M42"));
        night->findChild<QPushButton*>(QStringLiteral("cmdAddTarget"))->click();
        QCOMPARE(table->rowCount(), rows + 1);
        QCOMPARE(table->item(rows, 0)->text(), QStringLiteral("M42"));
    }

    void exitEndsTheProgram() {
        menuItem("mnuExit")->trigger();
        // The sign of the end is the closed window; the process itself goes on to the remaining
        // tests.
        QVERIFY(!window_->isVisible());
    }

    void tabRunsDownTheInputsThenCalculateThenTheOutputs() {
        QStringList expected;
        for (int field = kLocationField; field <= kNewEpochField; ++field) expected << fieldName(field);
        // The twilight altitude is field 27, numbered after the outputs, but it is an input and so
        // comes after field 10 and before the button.
        expected << fieldName(kTwilightAltitudeField) << QStringLiteral("Command1");
        for (int field = kNewRightAscensionField; field <= kDawnField; ++field) expected << fieldName(field);

        QStringList order;
        QWidget* widget = field(kLocationField);
        // The focus chain is a ring, so the walk ends when it is back at the first field. The test
        // stands at the bottom because start and end are the same widget.
        do {
            // Labels and containers are links in the chain too; only widgets that the Tab key can
            // stop at are collected.
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window_.get())) {
                order << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != field(kLocationField));
        QCOMPARE(order, expected);
    }

private:
    template <typename Control>
    QList<Control*> findChildren() const {
        // This hides QObject::findChildren(), which would search the test object itself. The
        // template argument is the control type, without the pointer.
        return window_->centralWidget()->findChildren<Control*>();
    }

    void verifyLocationShowsItsStart() const {
        QLineEdit* location = field(kLocationField);
        QCOMPARE(location->text(), kLongSiteName);
        // The name has to be wider than the field, or the cursor check would prove nothing. A line
        // edit keeps its cursor in view, so position 0 means that the first character shows.
        QVERIFY(location->fontMetrics().horizontalAdvance(kLongSiteName) > location->width());
        QCOMPARE(location->cursorPosition(), 0);
    }

    // The menu's own item on the bar has the same name, so the type QMenu is what tells the two
    // apart.
    QMenu* helpMenu() const { return Named<QMenu>(window_.get(), QStringLiteral("mnuHelp")); }
    // Made in initTestCase() and held until the test object ends, so it covers all the tests and
    // not just one.
    std::unique_ptr<SettingsApart> settingsApart_;
};

}  // namespace orrivane

// Supplies a main() that creates the QApplication and runs the slots. The .moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(orrivane::MainWindowTest)
#include "main_window_test.moc"
