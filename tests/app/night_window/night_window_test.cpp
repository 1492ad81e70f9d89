// The night window as the user meets it: it shows the planner's night for
// the main window's fields (chart series and events table), follows
// "Calculate", takes its own zone, height and limit, shows refused input in
// one line with the chart cleared, and saves the chart and the samples
// whole or not at all.  Its Nights page charts the planner's month and
// plans a clicked night on the Night page.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "../gui/message_catcher.hpp"
#include "app/form_style.hpp"
#include "app/night_window/night_window.hpp"
#include "app/night_window/night_window_store.hpp"
#include "app/night_window/nights_page.hpp"
#include "app/night_window/target_list_panel.hpp"
#include "chart/night_chart.hpp"
#include "loaded_catalogue.hpp"
#include "night/instant_text.hpp"
#include "night/night_csv.hpp"
#include "numeric/time_units.hpp"
#include "support/chart_series.hpp"
#include "support/fifo_reader.hpp"
#include "support/settings_apart.hpp"
#include "support/test_clock.hpp"
#include "winter_fields.hpp"

namespace orrivane {

namespace {

// The clock of the other tests until it is given a fault to throw: then
// reading it fails, as a fault of the program inside the planning would.
class FaultyClock final : public Clock {
public:
    std::time_t PresentInstant() const override {
        if (fault) fault();
        return kTestClockInstant;
    }
    ClockReading Now() const override {
        if (fault) fault();
        return kTestClockReading;
    }
    std::function<void()> fault;
};

}  // namespace

class NightWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window keeps its list and sites in the user's configuration
    // folder: the tests keep theirs apart, and each starts without any.
    void initTestCase() { settingsApart_ = std::make_unique<SettingsApart>(); }

    void init() {
        QFile::remove(NightWindowStorePath());
        fields_ = WinterFields();
        calculate_ = std::make_unique<QPushButton>();
        window_ = std::make_unique<NightWindow>(
            NightWindowHost{[this] { return fields_; }, &clock_, calculate_.get(), {}, LoadedCatalogue}, nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        // The window goes first, while the button it was given still exists.
        window_.reset();
        calculate_.reset();
    }

    // The winter night's samples, every 10 minutes from 15:30 to 09:10 local,
    // as orrivane-calc night --csv and --json give them for the same fields:
    // x in hours since the night's start, y the altitudes.
    void chartSeriesHoldThePlannersSamples() {
        QVERIFY(window_->plan().has_value());
        auto* target = series(chart::kTargetSeriesName);
        auto* moon = series(chart::kMoonSeriesName);
        QVERIFY(target && moon);
        QCOMPARE(target->count(), 107);
        QCOMPARE(moon->count(), 107);
        constexpr double kNightStartJd = 2460328.34843592;  // the sun's transit before the night
        struct Sample {
            int index;
            double jd;
            double targetAltDeg;
            double moonAltDeg;
        };
        constexpr double kCsvDegrees = 5e-6;  // the CSV's 5 decimals
        constexpr double kCsvHours = 1e-6;    // the Julian Dates' 8 decimals, in hours
        for (const Sample& s :
             {Sample{0, 2460328.47916667, -8.24231, 36.12648}, Sample{36, 2460328.72916667, 30.63062, 42.10117},
              Sample{106, 2460329.21527778, -40.80192, -13.65117}}) {
            const double hours = (s.jd - kNightStartJd) * kHoursPerDay;
            QVERIFY2(std::fabs(target->at(s.index).x() - hours) < kCsvHours,
                     qPrintable(QString::number(target->at(s.index).x(), 'g', 12)));
            QVERIFY2(std::fabs(target->at(s.index).y() - s.targetAltDeg) < kCsvDegrees,
                     qPrintable(QString::number(target->at(s.index).y())));
            QVERIFY2(std::fabs(moon->at(s.index).y() - s.moonAltDeg) < kCsvDegrees,
                     qPrintable(QString::number(moon->at(s.index).y())));
        }
        QVERIFY(chart().title().contains(QStringLiteral("Kestrel Ridge Astr. Observatory")));
        QVERIFY(chart().title().contains(QStringLiteral("2024-01-18")));
        QVERIFY(chart().title().contains(QStringLiteral("RA 5h35m24s, Dec −5°23′00″")));
        QVERIFY(series(chart::kObservationSeriesName) != nullptr);
    }

    // While the main window's target fields hold a catalogue object's place,
    // the window's title and the chart's legend name it; else the target is
    // "Target" and the title "Night".
    void titleAndLegendNameTheChosenObject() {
        QCOMPARE(series(chart::kTargetSeriesName)->name(), QStringLiteral("Target"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Night"));
        std::string name = "M 42";
        NightWindow named(
            NightWindowHost{[this] { return fields_; }, &clock_, nullptr, [&name] { return name; }, LoadedCatalogue},
            nullptr);
        named.readMainWindow();
        QCOMPARE(named.windowTitle(), QStringLiteral("Night — M 42"));
        auto* chartView = named.findChild<QChartView*>();
        QVERIFY(chartView != nullptr);
        bool legendNamesIt = false;
        for (const QLineSeries* curve : TargetCurves(*chartView->chart())) {
            legendNamesIt = legendNamesIt || curve->name() == QStringLiteral("M 42");
        }
        QVERIFY(legendNamesIt);
        name.clear();
        named.readMainWindow();
        QCOMPARE(named.plan()->targets.front().name, "Target");
        QCOMPARE(named.windowTitle(), QStringLiteral("Night"));
    }

    // The winter night's events as orrivane-calc night's summary gives them
    // for the same fields, in the table's order.
    void eventsTableShowsThePlannersEvents() {
        const std::pair<const char*, const char*> expected[] = {
            {"Sunset", "16:26:11"},
            {"Civil dusk (−6°)", "17:06:59"},
            {"Twilight dusk (−10°)", "17:36:39"},
            {"Nautical dusk (−12°)", "17:51:02"},
            {"Astronomical dusk (−18°)", "18:33:01"},
            {"Astronomical dawn (−18°)", "06:10:15"},
            {"Nautical dawn (−12°)", "06:52:07"},
            {"Twilight dawn (−10°)", "07:06:29"},
            {"Civil dawn (−6°)", "07:36:02"},
            {"Sunrise", "08:16:40"},
            {"Moonset", "02:52:48"},
            {"Moonrise", "11:24:06"},
            {"Moon illuminated", "63% at midnight"},
            {"Target rise", "16:21:56"},
            {"Transit", "21:55:27, 30.9°"},
            {"Target set", "03:28:57"},
            {"Best", "21:55:27, 30.9°"},
            {"Dark hours above 30°", "1.6 h"},
            {"Moon-free (Moon down)", "0.0 h"},
            {"Closest to the Moon", "49.7°"},
        };
        QTableWidget* table = child<QTableWidget>("tblEvents");
        QCOMPARE(table->rowCount(), static_cast<int>(std::size(expected)));
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), QString::fromUtf8(expected[row].first));
            QCOMPARE(table->item(row, 1)->text(), QString::fromUtf8(expected[row].second));
        }
    }

    // At latitude 69° near the June solstice the Sun's lowest altitude is about 69 + 23.4 − 90 =
    // 2.4°. It therefore crosses neither the horizon nor −18°, and the rows must hold words in
    // place of times.
    void aPolarSummerNightReadsInWords() {
        fields_[kLatitudeField] = "69.0";
        fields_[kDateField] = "2024.0621";
        // Changing fields_ tells the window nothing, so the reading is asked for directly instead
        // of through the button.
        window_->readMainWindow();
        QCOMPARE(valueOf(QStringLiteral("Astronomical dusk (−18°)")), QStringLiteral("sun stays above −18°"));
        QCOMPARE(valueOf(QStringLiteral("Sunset")), QStringLiteral("sun never sets"));
    }

    void followsCalculateAndNothingElse() {
        QCOMPARE(window_->plan()->night.date, (night::NightDate{2024, 1, 18}));
        fields_[kDateField] = "2024.0620";
        QCOMPARE(window_->plan()->night.date, (night::NightDate{2024, 1, 18}));
        calculate_->click();
        QCOMPARE(window_->plan()->night.date, (night::NightDate{2024, 6, 20}));
    }

    void ownBoxesChangeTheNight() {
        auto* zone = child<QComboBox>("cboZone");
        QCOMPARE(zone->currentText(), QStringLiteral("From the main window (UTC−8)"));
        QCOMPARE(window_->plan()->site.timeZone, std::string("UTC-08:00"));
        zone->setEditText(QStringLiteral("UTC+05:30"));
        emit zone->lineEdit()->editingFinished();
        QCOMPARE(window_->plan()->site.timeZone, std::string("UTC+05:30"));
        zone->setCurrentText(QStringLiteral("America/Vancouver"));
        emit zone->lineEdit()->editingFinished();
        QCOMPARE(window_->plan()->site.timeZone, std::string("America/Vancouver"));

        child<QDoubleSpinBox>("txtHeight")->setValue(2000.0);
        QCOMPARE(window_->plan()->site.heightM, 2000.0);
        child<QDoubleSpinBox>("txtMinAltitude")->setValue(45.0);
        QCOMPARE(window_->plan()->minAltitudeDeg, 45.0);
        QCOMPARE(valueOf(QStringLiteral("Dark hours above 45°")).endsWith(QStringLiteral(" h")), true);

        auto* target = child<QComboBox>("cboTarget");
        QCOMPARE(target->currentText(), QStringLiteral("From the main window"));
        const int jupiter = target->findText(QStringLiteral("Jupiter"));
        QVERIFY(jupiter > 0);
        target->setCurrentIndex(jupiter);
        emit target->activated(jupiter);
        QCOMPARE(window_->plan()->targets.front().name, std::string("Jupiter"));
        QCOMPARE(window_->plan()->targets.front().kind, night::TargetKind::kPlanet);
        QVERIFY(valueOf(QStringLiteral("Magnitude")).startsWith(QStringLiteral("−")));
        QVERIFY(chart().title().contains(QStringLiteral("Jupiter as it moves")));
        QCOMPARE(valueOf(QStringLiteral("Moon-free (Moon down)")).endsWith(QStringLiteral(" h")), true);
        child<QDoubleSpinBox>("txtMoonSeparation")->setValue(40.0);
        QCOMPARE(window_->plan()->moonSeparationDeg, 40.0);
        QCOMPARE(valueOf(QStringLiteral("Moon-free (down or 40° away)")).endsWith(QStringLiteral(" h")), true);
    }

    // A zone the box cannot take is told about the box, never about the
    // main window's TIME ZONE, and no night is shown for it.
    void refusedZoneNamesTheZoneBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("doubled sign") << "UTC+-99"
                                      << "Time-zone box: \"UTC+-99\" is not a fixed offset";
        QTest::newRow("beyond 14 hours") << "UTC+15"
                                         << "Time-zone box: \"UTC+15\" is beyond +-14 hours; use an IANA name";
        QTest::newRow("misspelt name") << "Europe/Madird"
                                       << "Time-zone box: unknown time zone \"Europe/Madird\"; did you mean "
                                          "Europe/Madrid?";
    }

    void refusedZoneNamesTheZoneBox() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        auto* zone = child<QComboBox>("cboZone");
        zone->setEditText(text);
        emit zone->lineEdit()->editingFinished();
        auto* problem = child<QLabel>("lblProblem");
        QVERIFY(problem->isVisible());
        QVERIFY2(problem->text().startsWith(line), qPrintable(problem->text()));
        QVERIFY(!window_->plan().has_value());
        zone->setCurrentIndex(0);
        emit zone->lineEdit()->editingFinished();
        QVERIFY(!problem->isVisible());
    }

    // The box lists the names of the system's zone list, links included.
    void zoneBoxListsTheDatabaseNames() {
        auto* zone = child<QComboBox>("cboZone");
        for (const char* name :
             {"Europe/Berlin", "Australia/Lord_Howe", "America/Argentina/Buenos_Aires", "US/Eastern"}) {
            QVERIFY2(zone->findText(QString::fromLatin1(name)) > 0, name);
        }
        QCOMPARE(zone->findText(QStringLiteral("UTC")), -1);
    }

    // A date of 0 plans the clock's present instant, shown at the site
    // whatever the machine's zone: 2024-03-06 06:10 UTC is 22:10 on the 5th
    // at 8 hours west.  The observation line says it is now.
    void aDateOfZeroPlansThePresentInstant() {
        const FixedClock clock({2024, 3, 6, 6, 10, 0});
        fields_[kDateField] = "0";
        NightWindow window(NightWindowHost{[this] { return fields_; }, &clock, nullptr, {}, LoadedCatalogue}, nullptr);
        window.readMainWindow();
        QVERIFY(window.plan().has_value());
        QVERIFY(window.plan()->observationIsPresent);
        QCOMPARE(night::NearestUnixSecond(window.plan()->observation.jd), clock.PresentInstant());
        QCOMPARE(window.plan()->night.date, (night::NightDate{2024, 3, 5}));
        const QLineSeries* observation = SeriesNamed<QLineSeries>(
            *window.findChild<QChartView*>(QStringLiteral("chartNight"))->chart(), chart::kObservationSeriesName);
        QVERIFY(observation);
        QCOMPARE(observation->name(), QStringLiteral("22:10 observation (now)"));
    }

    // Each row gives a field, a text the planner must refuse and the start of the expected line,
    // which is the field's caption. A latitude of 100 is refused here although the main
    // calculation accepts it.
    void badInputShowsOneLineAndClearsTheChart_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("latitude of 100") << int(kLatitudeField) << "100"
                                         << "LATITUDE (+ to N): ";
        QTest::newRow("year 2200") << int(kDateField) << "2200.0101"
                                   << "DATE (YYYY.MMDD): ";
        QTest::newRow("declination beyond the pole") << int(kDeclinationField) << "95"
                                                     << "DECLINATION: ";
    }

    void badInputShowsOneLineAndClearsTheChart() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, line);
        // Collects messages during the test, so the count of 0 below shows that a refusal stays in
        // the window's own line.
        const MessageCatcher catcher;
        fields_[field] = text.toStdString();
        calculate_->click();
        auto* problem = child<QLabel>("lblProblem");
        QVERIFY(problem->isVisible());
        // Compares the beginning alone; the reason after the caption may be reworded without
        // breaking this test.
        QVERIFY2(problem->text().startsWith(line), qPrintable(problem->text()));
        QVERIFY(!problem->text().contains(QLatin1Char('\n')));
        // Chart, table, plan and save button are checked together, so that no part of the previous
        // night is left beside the refusal.
        QVERIFY(chart().series().isEmpty());
        QCOMPARE(child<QTableWidget>("tblEvents")->rowCount(), 0);
        QVERIFY(!window_->plan().has_value());
        QVERIFY(!child<QPushButton>("cmdSaveChart")->isEnabled());
        QCOMPARE(catcher.messages().size(), 0);

        // Good input must bring the window back without reopening it: the line disappears and the
        // curves return.
        fields_ = WinterFields();
        calculate_->click();
        QVERIFY(!problem->isVisible());
        QVERIFY(!chart().series().isEmpty());
    }

    // A field the planner reads otherwise than Calculate is said on the
    // problem line, beside the night it planned.
    void aFieldReadOtherwiseThanCalculateIsSaidBesideTheNight() {
        fields_[kRightAscensionField] = "05:35:24";
        calculate_->click();
        auto* problem = child<QLabel>("lblProblem");
        QVERIFY(problem->isVisible());
        QCOMPARE(problem->text(), QStringLiteral("RIGHT ASCENSION \"05:35:24\" is planned as 05h35m24.00s; Calculate "
                                                 "reads it as 05h00m00.00s"));
        QVERIFY(window_->plan().has_value());
        QVERIFY(!chart().series().isEmpty());
        QVERIFY2(chart().title().contains(QStringLiteral("RA 5h35m24s")), qPrintable(chart().title()));

        fields_ = WinterFields();
        calculate_->click();
        QVERIFY(!problem->isVisible());
    }

    // A failure that is no refusal of the input, of a standard type or
    // not, leaves the slot for the program's last resort to report, and
    // the window shows no night that could be saved as this one.
    void faultWhilePlanningGoesOnAndLeavesNoNight() {
        const std::pair<const char*, std::function<void()>> faults[] = {
            {"a standard exception", [] { throw std::out_of_range("field index 28"); }},
            {"a value of no exception type", [] { throw 28; }},
        };
        for (const auto& [what, fault] : faults) {
            // Each window starts from no kept height: the last one kept 2000 m.
            QFile::remove(NightWindowStorePath());
            FaultyClock clock;
            NightWindow window(NightWindowHost{[this] { return fields_; }, &clock, nullptr, {}, LoadedCatalogue},
                               nullptr);
            window.readMainWindow();
            QVERIFY2(window.plan().has_value(), what);

            clock.fault = fault;
            bool thrown = false;
            try {
                window.findChild<QDoubleSpinBox*>(QStringLiteral("txtHeight"))->setValue(2000.0);
            } catch (...) {
                thrown = true;
            }
            QVERIFY2(thrown, what);
            QVERIFY2(!window.plan().has_value(), what);
            QVERIFY2(!window.findChild<QPushButton*>(QStringLiteral("cmdSaveTable"))->isEnabled(), what);
            QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblProblem"))->text(),
                     QStringLiteral("The night cannot be planned: an unexpected error stopped the planning."));
        }
    }

    void bothSavesWriteAValidFile() {
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("night.png"));
        const QString svg = folder.filePath(QStringLiteral("night.svg"));
        const QString csv = folder.filePath(QStringLiteral("night.csv"));
        QVERIFY(window_->saveChart(png));
        QVERIFY(window_->saveChart(svg));
        QVERIFY(window_->saveTable(csv));
        // The picture has one pixel for each unit of the chart view's size, so this also fails if
        // the image is unreadable, as its size is then null.
        QCOMPARE(QImage(png).size(), child<QChartView>("chartNight")->size());
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QDomDocument document;
        // An SVG is XML, so parsing it shows that the document was written to its end.
        QVERIFY(document.setContent(&drawing));
        QFile table(csv);
        QVERIFY(table.open(QIODevice::ReadOnly));
        // The tool's CSV of the same night, byte for byte.
        std::ostringstream expected;
        night::WriteNightCsv(expected, *window_->plan());
        const QByteArray written = table.readAll();
        QCOMPARE(written, QByteArray::fromStdString(expected.str()));
        QVERIFY(written.startsWith("local,"));
        // One line for each sample and one for the header, each ended by CR LF.
        QCOMPARE(written.count("\r\n"), static_cast<qsizetype>(window_->plan()->samples.size()) + 1);
    }

    // The zone box and height belong to a site: Phoenix's clock and Kitt
    // Peak's 2096 m once stayed on for Tromsø after Calculate.  A new site
    // brings the main window's zone and 0 m; the same four site texts bring
    // back what was chosen for them while the program runs.
    void aNewSiteTakesItsOwnZoneAndHeightAndAKnownOneItsChoice() {
        auto* zone = child<QComboBox>("cboZone");
        auto* height = child<QDoubleSpinBox>("txtHeight");
        zone->setEditText(QStringLiteral("America/Phoenix"));
        emit zone->lineEdit()->editingFinished();
        height->setValue(2096.0);
        QCOMPARE(window_->plan()->site.timeZone, std::string("America/Phoenix"));
        QCOMPARE(child<QLabel>("lblZoneInUse")->text(), QStringLiteral("Times in America/Phoenix"));

        const FieldTexts kitt = fields_;
        fields_[kLocationField] = "Tromso";
        fields_[kLongitudeField] = "-18.5600";
        fields_[kLatitudeField] = "69.3900";
        fields_[kTimeZoneField] = "-1";
        calculate_->click();
        QCOMPARE(zone->currentIndex(), 0);
        QCOMPARE(height->value(), 0.0);
        QCOMPARE(window_->plan()->site.timeZone, std::string("UTC+01:00"));
        QCOMPARE(window_->plan()->site.heightM, 0.0);
        QCOMPARE(child<QLabel>("lblZoneInUse")->text(), QStringLiteral("Times in UTC+01:00"));

        fields_[kDateField] = "2024.0119";  // a new date alone keeps the boxes
        height->setValue(30.0);
        calculate_->click();
        QCOMPARE(height->value(), 30.0);

        fields_ = kitt;
        calculate_->click();
        QCOMPARE(zone->currentText(), QStringLiteral("America/Phoenix"));
        QCOMPARE(height->value(), 2096.0);
        QCOMPARE(window_->plan()->site.timeZone, std::string("America/Phoenix"));
        QCOMPARE(window_->plan()->site.heightM, 2096.0);
    }

    // The plan's warnings show under the controls, as the tool prints them.
    void thePlansWarningsAreShown() {
        auto* warnings = child<QLabel>("lblWarnings");
        QVERIFY(!warnings->isVisible());
        fields_[kDateField] = "2090.0118";
        calculate_->click();
        QVERIFY(warnings->isVisible());
        QVERIFY2(
            warnings->text().startsWith(QStringLiteral("Warning: ERFA's leap-second table does not vouch for 2090")),
            qPrintable(warnings->text()));
        fields_[kDateField] = "2024.0118";
        calculate_->click();
        QVERIFY(!warnings->isVisible());
    }

    // Save Table offers the events table too, as the window shows it.
    void theEventsTableSavesAsShown() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("events.csv"));
        QVERIFY(window_->saveTable(path, NightWindow::Table::kEvents));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QTableWidget* table = child<QTableWidget>("tblEvents");
        QCOMPARE(lines.size(), table->rowCount() + 2);  // the header, the rows, and nothing after the last CR LF
        QCOMPARE(lines.front(), QByteArray("Event,Local time\r"));
        QVERIFY(lines.contains(QByteArray("Sunset,16:26:11\r")));
        QCOMPARE(lines.back(), QByteArray());
    }

    // A FIFO, reached through a link, takes the table and the chart in
    // place and stays a FIFO.
    void bothSavesWriteIntoAFifoInPlace() {
        QTemporaryDir folder;
        const std::filesystem::path fifo = folder.filePath(QStringLiteral("night.fifo")).toStdString();
        QCOMPARE(mkfifo(fifo.c_str(), 0600), 0);
        const QString table = folder.filePath(QStringLiteral("night.csv"));
        const QString chart = folder.filePath(QStringLiteral("night.png"));
        std::filesystem::create_symlink(fifo, table.toStdString());
        std::filesystem::create_symlink(fifo, chart.toStdString());
        {
            const FifoReader reader(fifo);
            QVERIFY(window_->saveTable(table));
            QVERIFY(QByteArray::fromStdString(reader.Written()).startsWith("local,"));
        }
        {
            const FifoReader reader(fifo);
            QVERIFY(window_->saveChart(chart));
            QVERIFY(QByteArray::fromStdString(reader.Written()).startsWith("\x89PNG"));
        }
        QVERIFY(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    }

    void aFailedSaveNamesTheFileAndLeavesNothing() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gone/night.png"));
        const MessageCatcher catcher;
        QVERIFY(!window_->saveChart(path));
        QVERIFY(!window_->saveTable(folder.filePath(QStringLiteral("gone/night.csv"))));
        QCOMPARE(catcher.messages().size(), 2);
        QCOMPARE(catcher.messages().front().title, QString::fromLatin1(kMessageTitle));
        QVERIFY(catcher.messages().front().text.contains(path));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The Nights page plans nothing until it is shown; then it charts the
    // calendar's nights of the month of the main window's date, as the
    // planner gives them for the boxes' settings and the list's charted
    // targets, and follows the boxes and the list.
    void theNightsPageChartsThePlannersMonthOnceShown() {
        NightsPage& page = nightsPage();
        QCOMPARE(page.month(), (CalendarMonth{2024, 1}));
        QCoreApplication::processEvents();
        QVERIFY(page.chart().nights().empty());

        showNightsPage();
        QTRY_COMPARE(page.chart().nights().size(), std::size_t{31});
        QCOMPARE(child<QLabel>("lblNightsMonth")->text(), QStringLiteral("January 2024"));
        QTRY_COMPARE(page.chart().frame().columns, 31);
        night::NightRequest request = NightRequestFromFields(fields_, window_->settings(), clock_);
        const night::NightCalendar calendar(request, {2024, 1, 1}, {2024, 1, 31});
        int date = 0;
        calendar.PlanDates(0, calendar.DateCount(), [&](night::CalendarNight&& expected) {
            const night::CalendarNight& shown = page.chart().nights()[static_cast<std::size_t>(date++)];
            QCOMPARE(shown.plan.night.date, expected.plan.night.date);
            QCOMPARE(shown.plan.sun.sunset.when.jd, expected.plan.sun.sunset.when.jd);
            QCOMPARE(shown.moonFreeDarkHours, expected.moonFreeDarkHours);
            QCOMPARE(shown.aboveLimit.size(), std::size_t{1});
            QCOMPARE(shown.aboveLimit[0].front().from.jd, expected.aboveLimit[0].front().from.jd);
        });
        QCOMPARE(date, 31);

        child<QDoubleSpinBox>("txtMinAltitude")->setValue(45.0);
        QTRY_COMPARE(page.chart().nights().front().plan.minAltitudeDeg, 45.0);
        QVERIFY(window_->targetList().addTarget(QStringLiteral("Jupiter")));
        QTRY_COMPARE(page.chart().nights().front().plan.targets.size(), std::size_t{2});
        QCOMPARE(page.chart().nights().front().plan.targets.back().name, std::string("Jupiter"));
    }

    // Back and Next step a month, across the turn of a year; Calculate
    // brings back the month of the main window's date; a month beyond the
    // planner's years is refused on the page.
    void backAndNextStepAMonth() {
        fields_[kDateField] = "2024.1215";
        calculate_->click();
        showNightsPage();
        NightsPage& page = nightsPage();
        const auto shows = [&](CalendarMonth month, const char* title, std::size_t nights) {
            return page.month() == month && child<QLabel>("lblNightsMonth")->text() == QLatin1String(title) &&
                   page.chart().nights().size() == nights &&
                   page.chart().nights().front().plan.night.date == night::NightDate{month.year, month.month, 1};
        };
        QTRY_VERIFY(shows({2024, 12}, "December 2024", 31));
        child<QPushButton>("cmdNightsNext")->click();
        QTRY_VERIFY(shows({2025, 1}, "January 2025", 31));
        child<QPushButton>("cmdNightsBack")->click();
        child<QPushButton>("cmdNightsBack")->click();
        QTRY_VERIFY(shows({2024, 11}, "November 2024", 30));
        calculate_->click();
        QTRY_VERIFY(shows({2024, 12}, "December 2024", 31));

        fields_[kDateField] = "2100.1215";
        calculate_->click();
        QTRY_VERIFY(shows({2100, 12}, "December 2100", 31));
        child<QPushButton>("cmdNightsNext")->click();
        auto* note = child<QLabel>("lblNightsNote");
        QTRY_COMPARE(note->text(),
                     QStringLiteral("The month cannot be planned: the year 2101 is outside 1900 to 2100"));
        QVERIFY(page.chart().nights().empty());
        child<QPushButton>("cmdNightsBack")->click();
        QTRY_VERIFY(shows({2100, 12}, "December 2100", 31));
    }

    // A click at the centre of a night's column plans that night on the
    // Night page, for the instant the calendar planned it, and shows that
    // page; the night stays through the boxes' changes until Calculate
    // plans the main window's date again.  A click beside the plot plans
    // nothing.
    void aClickOnANightPlansItOnTheNightPage() {
        showNightsPage();
        NightsPage& page = nightsPage();
        QTRY_COMPARE(page.chart().frame().columns, 31);
        const chart::NightsChartFrame frame = page.chart().frame();
        auto* view = child<QWidget>("chartNights");
        const double columnWidth = frame.plot.width() / frame.columns;
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(static_cast<int>(frame.plot.left()) - 10, 100));
        QCOMPARE(window_->plan()->night.date, (night::NightDate{2024, 1, 18}));

        constexpr int kTenth = 9;
        const QPointF centre(frame.plot.left() + columnWidth * (kTenth + 0.5), frame.plot.center().y());
        QTest::mouseClick(view, Qt::LeftButton, {}, centre.toPoint());
        const night::CalendarNight& clicked = page.chart().nights()[kTenth];
        QCOMPARE(window_->plan()->night.date, (night::NightDate{2024, 1, 10}));
        QCOMPARE(night::NearestUnixSecond(window_->plan()->observation.jd),
                 night::NearestUnixSecond(clicked.plan.observation.jd));
        QCOMPARE(window_->plan()->sun.sunset.when.jd, clicked.plan.sun.sunset.when.jd);
        QCOMPARE(child<QTabWidget>("tabsNight")->currentWidget(), child<QWidget>("tabNight"));
        QVERIFY(chart().title().contains(QStringLiteral("2024-01-10")));

        child<QDoubleSpinBox>("txtHeight")->setValue(500.0);
        QCOMPARE(window_->plan()->night.date, (night::NightDate{2024, 1, 10}));
        calculate_->click();
        QCOMPARE(window_->plan()->night.date, (night::NightDate{2024, 1, 18}));
        QCOMPARE(fields_[kDateField], std::string("2024.0118"));
    }

private:
    NightsPage& nightsPage() const { return *child<NightsPage>("tabNights"); }

    void showNightsPage() const { child<QTabWidget>("tabsNight")->setCurrentWidget(&nightsPage()); }

    // Finds a control by its object name. A missing one ends the whole program through qFatal, so
    // callers use the pointer without a check.
    template <typename Control>
    Control* child(const char* name) const {
        auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr) qFatal("no control %s", name);
        return control;
    }

    QChart& chart() const { return *child<QChartView>("chartNight")->chart(); }

    QLineSeries* series(const char* name) const { return SeriesNamed<QLineSeries>(chart(), name); }

    // The events table's value beside an event's name.
    QString valueOf(const QString& event) const {
        QTableWidget* table = child<QTableWidget>("tblEvents");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == event) return table->item(row, 1)->text();
        }
        // A readable text instead of an empty one, so that a failed comparison names the missing
        // row.
        return QStringLiteral("(no row %1)").arg(event);
    }

    const FixedClock clock_{kTestClockReading};
    FieldTexts fields_;
    std::unique_ptr<QPushButton> calculate_;
    std::unique_ptr<NightWindow> window_;
    std::unique_ptr<SettingsApart> settingsApart_;
};

}  // namespace orrivane

// Creates the application object and runs the slots. The class with Q_OBJECT is defined in this
// source file, so its moc output is included below it.
QTEST_MAIN(orrivane::NightWindowTest)
#include "night_window_test.moc"
