// The night window's observing list as the user meets it, offscreen: the
// checked rows drawn with the planner's samples, one object never listed
// twice, the first row kept, targets files read back whole or refused
// whole, the list and the sites' zones kept for the next run in the
// window's own settings, and the one-page report.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

#include "../gui/message_catcher.hpp"
#include "app/night_window/night_window.hpp"
#include "app/night_window/night_window_store.hpp"
#include "app/night_window/target_list_panel.hpp"
#include "chart/hour_ticks.hpp"
#include "chart/night_chart.hpp"
#include "loaded_catalogue.hpp"
#include "night/targets_file.hpp"
#include "support/chart_series.hpp"
#include "support/settings_apart.hpp"
#include "support/test_clock.hpp"
#include "winter_fields.hpp"

namespace orrivane {

namespace {

// Longer than the window waits before it shows its planning bar.
constexpr int kLongerThanTheBarsDelayMs = 600;

void WriteText(const QString& path, const std::string& text) { std::ofstream(path.toStdString()) << text; }

// A targets file of 1000 stars, a list the window plans on its worker thread.
std::string LongListText() {
    std::string text = "name,ra,dec,epoch\n";
    for (int i = 0; i < 1000; ++i) {
        text += "star " + std::to_string(i) + "," + std::to_string(i % 24) + "." + std::to_string(10 + i % 50) + "," +
                std::to_string(i % 80) + ",2000\n";
    }
    return text;
}

}  // namespace

class TargetListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { settingsApart_ = std::make_unique<SettingsApart>(); }

    void init() {
        QFile::remove(NightWindowStorePath());
        fields_ = WinterFields();
        open();
    }

    void cleanup() { window_.reset(); }

    // The window's settings live in a file of its own in the (test mode's)
    // configuration folder, never in the main window's Vantor2.ini.
    void settingsLiveInTheWindowsOwnFile() {
        QVERIFY(panel().addTarget(QStringLiteral("M31, 0.4244, 41.1609, 2000")));
        QVERIFY(
            NightWindowStorePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QVERIFY(NightWindowStorePath().endsWith(QStringLiteral("/orrivane/night-window.ini")));
        QVERIFY(QFile::exists(NightWindowStorePath()));
        QVERIFY(!QFile::exists(QStringLiteral("Vantor2.ini")));
    }

    // Each checked row has a curve holding the planner's samples of that
    // target; an unchecked row has none.
    void checkedRowsAreDrawnWithThePlannersSamples() {
        QVERIFY(panel().addTarget(QStringLiteral("M31, 0.4244, 41.1609, 2000")));
        QVERIFY(panel().addTarget(QStringLiteral("Vega, 18.3656, 38.4701")));
        QVERIFY(panel().addTarget(QStringLiteral("Mars")));
        QCOMPARE(table()->rowCount(), 4);
        table()->item(2, 0)->setCheckState(Qt::Unchecked);  // Vega, in list order before any sort
        const night::NightPlan& plan = *window_->plan();
        QCOMPARE(plan.targets.size(), std::size_t{4});
        QCOMPARE(plan.targets[3].name, std::string("Mars"));
        const QList<QLineSeries*> curves = targetCurves();
        QCOMPARE(curves.size(), 3);
        QList<qulonglong> drawn;
        for (QLineSeries* curve : curves) {
            const auto target = static_cast<std::size_t>(curve->property(chart::kTargetIndexProperty).toULongLong());
            drawn << target;
            QCOMPARE(curve->count(), static_cast<int>(plan.samples.size()));
            for (int i = 0; i < curve->count(); ++i) {
                const night::NightSample& sample = plan.samples[static_cast<std::size_t>(i)];
                QCOMPARE(curve->at(i).x(), chart::HoursSinceStart(plan, sample.when));
                QCOMPARE(curve->at(i).y(), sample.targets[target].altDeg);
            }
        }
        QCOMPARE(drawn, (QList<qulonglong>{0, 1, 3}));
        QVERIFY(chart().title().endsWith(QStringLiteral("3 targets")));
    }

    // Adding an object already listed, by its name in any case or at its
    // place within 1″, adds nothing and selects its row.
    void anObjectAlreadyListedSelectsItsRow() {
        QVERIFY(panel().addTarget(QStringLiteral("M42, 5.3517, -5.2328, 2000")));
        QVERIFY(panel().addTarget(QStringLiteral("M31, 0.4244, 41.1609, 2000")));
        QCOMPARE(panel().selectedRow(), std::size_t{2});
        const struct {
            const char* typed;
            std::size_t row;
        } cases[] = {{"m42, 1, 1", 1}, {"Orion Nebula, 05:35:17, -5:23:28", 1}, {"Andromeda, 0.42440001, 41.1609", 2}};
        for (const auto& c : cases) {
            QVERIFY(panel().addTarget(QString::fromLatin1(c.typed)));
            QCOMPARE(panel().list().entries().size(), std::size_t{3});
            QCOMPARE(panel().selectedRow(), c.row);
            QVERIFY(note()->text().contains(QStringLiteral("already in the list")));
        }
        // A typed place that cannot be read is refused, naming its column.
        QVERIFY(!panel().addTarget(QStringLiteral("Nowhere, 25, 0")));
        QVERIFY2(note()->text().startsWith(QStringLiteral("RA: ")), qPrintable(note()->text()));
        QCOMPARE(panel().list().entries().size(), std::size_t{3});
        // The first row is compared by its name as the others are: the Moon
        // chosen in the target box is found when typed; the "Target" an
        // unnamed place of the main window is called names no object.
        QVERIFY(panel().addTarget(QStringLiteral("Target, 12.0000, 10.0000")));
        QCOMPARE(panel().list().entries().size(), std::size_t{4});
        auto* targetBox = child<QComboBox>("cboTarget");
        const int moon = targetBox->findText(QStringLiteral("Moon"));
        targetBox->setCurrentIndex(moon);
        emit targetBox->activated(moon);
        QCOMPARE(panel().list().entries().front().target.name, std::string("Moon"));
        QVERIFY(panel().addTarget(QStringLiteral("moon")));
        QCOMPARE(panel().list().entries().size(), std::size_t{4});
        QCOMPARE(panel().selectedRow(), std::size_t{0});
        QVERIFY(note()->text().contains(QStringLiteral("already in the list")));
    }

    // A name alone is an object of the catalogue, kept at its J2000 place
    // (seconds to a hundredth, arcseconds to a tenth, epoch 2000); any other
    // of its names, in any case, finds the row it is in; a name of no one
    // object is refused with the names it is nearest to.
    void aCatalogueNameAddsTheObjectOnce() {
        QVERIFY2(panel().addTarget(QStringLiteral("M42")), qPrintable(note()->text()));
        QCOMPARE(panel().list().entries().size(), std::size_t{2});
        const night::TargetText& added = panel().list().entries()[1].target;
        QCOMPARE(added.name, std::string("M42"));
        QCOMPARE(added.ra, std::string("5.351648"));
        QCOMPARE(added.dec, std::string("-5.23228"));
        QCOMPARE(added.epoch, std::string("2000"));
        for (const char* other : {"NGC 1976", "ngc1976", "Orion Nebula"}) {
            QVERIFY2(panel().addTarget(QString::fromLatin1(other)), other);
            QCOMPARE(panel().list().entries().size(), std::size_t{2});
            QCOMPARE(panel().selectedRow(), std::size_t{1});
            QVERIFY(note()->text().contains(QStringLiteral("already in the list")));
        }
        QVERIFY(!panel().addTarget(QStringLiteral("Vegga")));
        QVERIFY2(note()->text().contains(QStringLiteral("names no one object; perhaps: ")), qPrintable(note()->text()));
        QVERIFY(note()->text().contains(QStringLiteral("Vega")));
        QCOMPARE(panel().list().entries().size(), std::size_t{2});
        // The first key typed fills the completion with the catalogue's names.
        QLineEdit* box = child<QLineEdit>("txtAddTarget");
        QTest::keyClick(box, 'V');
        QVERIFY(box->completer() != nullptr);
        box->completer()->setCompletionPrefix(QStringLiteral("Andromeda G"));
        QCOMPARE(box->completer()->currentCompletion(), QStringLiteral("Andromeda Galaxy"));
    }

    void theFirstRowStaysAndFollowsCalculate() {
        QVERIFY(panel().addTarget(QStringLiteral("M31, 0.4244, 41.1609, 2000")));
        table()->selectRow(0);
        QVERIFY(!button("cmdRemoveTarget")->isEnabled());
        button("cmdRemoveTarget")->click();
        QCOMPARE(panel().list().entries().size(), std::size_t{2});
        table()->selectRow(1);
        QVERIFY(button("cmdRemoveTarget")->isEnabled());
        button("cmdRemoveTarget")->click();
        QCOMPARE(panel().list().entries().size(), std::size_t{1});
        fields_[kRightAscensionField] = "12.3000";
        window_->readMainWindow();
        QCOMPARE(panel().list().entries().front().target.ra, std::string("12.3000"));
        QCOMPARE(window_->plan()->targets.front().place.raDeg, 187.5);
    }

    // Selecting a row shows its events.
    void selectingARowShowsItsEvents() {
        QVERIFY(panel().addTarget(QStringLiteral("Vega, 18.3656, 38.4701, 2000")));
        const auto transit = [this] {
            for (int row = 0; row < events()->rowCount(); ++row) {
                if (events()->item(row, 0)->text() == QStringLiteral("Transit")) return events()->item(row, 1)->text();
            }
            return QString();
        };
        table()->selectRow(0);
        const QString first = transit();
        table()->selectRow(1);
        QVERIFY(transit() != first);
        QCOMPARE(transit().left(5), table()->item(1, 4)->text().left(5));
    }

    // A list saved and loaded comes back as it was: every epoch written,
    // names whole in the file and in the tooltip, elided in the table, a
    // body as its name alone.
    void aSavedListReadsBackWhole() {
        const QString longName = QStringLiteral("NGC 2237 Rosette Nebula, the southern part near the cluster");
        QVERIFY(panel().addTarget(QStringLiteral("\"%1\", 6.3200, 5.0300").arg(longName)));
        QVERIFY(panel().addTarget(QStringLiteral("Jupiter")));
        table()->item(2, 0)->setCheckState(Qt::Unchecked);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("list.csv"));
        QVERIFY(panel().saveList(path));
        const night::TargetsList back = night::ReadTargetsFile(path.toStdString(), "1950");
        QCOMPARE(back.rows.size(), std::size_t{3});
        QVERIFY(back.warnings.empty());
        QCOMPARE(QString::fromStdString(back.rows[1].target.name), longName);
        QCOMPARE(back.rows[1].target.epoch, fields_[kAboveEpochField]);
        QCOMPARE(back.rows[0].target.ra, std::string("5.3524"));
        QCOMPARE(back.rows[2].target.name, std::string("Jupiter"));
        QVERIFY(!back.rows[2].charted);
        std::ifstream file(path.toStdString());
        std::string header;
        std::getline(file, header);
        QCOMPARE(QString::fromStdString(header).trimmed(), QStringLiteral("name,ra,dec,epoch,chart"));
        QCOMPARE(table()->item(1, 0)->toolTip(), longName);
        QCOMPARE(table()->textElideMode(), Qt::ElideRight);
        QVERIFY(table()->columnWidth(0) < table()->fontMetrics().horizontalAdvance(longName));
    }

    // Loading keeps a file's duplicates and says so, and says which epoch a
    // file without one took; a file with a cell that cannot be read is
    // refused whole and the list stays as it was.
    void filesAreLoadedWholeOrRefusedWhole() {
        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("good.csv"));
        WriteText(good, "name,ra,dec\nM42,5.3517,-5.2328\nM31,0.4244,41.1609\nM42,5.3517,-5.2328\n");
        QVERIFY(panel().loadList(good));
        QCOMPARE(panel().list().entries().size(), std::size_t{4});
        QVERIFY2(note()->text().contains(QStringLiteral("every row takes the epoch 2000.0")),
                 qPrintable(note()->text()));
        QVERIFY(note()->text().contains(QStringLiteral("rows 1 and 3 (M42)")));
        QCOMPARE(window_->plan()->targets.size(), std::size_t{4});

        const QString bad = folder.filePath(QStringLiteral("bad.csv"));
        WriteText(bad, "name,ra,dec,epoch\nA,1,2,2000\nB,1,2,J2000\n");
        QVERIFY(!panel().loadList(bad));
        QCOMPARE(panel().list().entries().size(), std::size_t{4});
        QVERIFY2(note()->text().contains(QStringLiteral("row 2, column epoch")), qPrintable(note()->text()));

        // A name alone, its ra and dec empty, is the Moon or a planet, else
        // the catalogue's object at its J2000 place, as when typed; a name
        // of no one object refuses the file.
        const QString named = folder.filePath(QStringLiteral("named.csv"));
        WriteText(named, "name,ra,dec\nM13,,\nmars,,\n");
        QVERIFY2(panel().loadList(named), qPrintable(note()->text()));
        QCOMPARE(panel().list().entries().size(), std::size_t{6});
        const night::TargetText& m13 = panel().list().entries()[4].target;
        QCOMPARE(m13.name, std::string("M13"));
        QCOMPARE(m13.epoch, std::string("2000"));
        QVERIFY2(QString::fromStdString(m13.ra).startsWith(QStringLiteral("16.41")), m13.ra.c_str());
        QVERIFY2(QString::fromStdString(m13.dec).startsWith(QStringLiteral("36.27")), m13.dec.c_str());
        QCOMPARE(table()->item(4, 1)->text(), QStringLiteral("globular cluster"));
        QCOMPARE(table()->item(4, 2)->text(), QStringLiteral("5.8"));
        QCOMPARE(window_->plan()->targets[5].kind, night::TargetKind::kPlanet);
        const QString unknown = folder.filePath(QStringLiteral("unknown.csv"));
        WriteText(unknown, "name,ra,dec\nM13,,\nVegga,,\n");
        QVERIFY(!panel().loadList(unknown));
        QCOMPARE(panel().list().entries().size(), std::size_t{6});
        QVERIFY2(note()->text().contains(QStringLiteral("\"Vegga\" names no one object; perhaps: ")),
                 qPrintable(note()->text()));
    }

    // The list and its check boxes come back on the next start, and a
    // site's zone and height come back for its name.
    void theListAndTheSitesComeBackNextTime() {
        QVERIFY(panel().addTarget(QStringLiteral("M31, 0.4244, 41.1609, 2000")));
        QVERIFY(panel().addTarget(QStringLiteral("Saturn")));
        QVERIFY(panel().addTarget(QStringLiteral("M13")));
        table()->item(1, 0)->setCheckState(Qt::Unchecked);
        window_->findChild<QDoubleSpinBox*>(QStringLiteral("txtHeight"))->setValue(1200.0);
        auto* zone = window_->findChild<QComboBox*>(QStringLiteral("cboZone"));
        zone->setEditText(QStringLiteral("America/Vancouver"));
        QMetaObject::invokeMethod(zone->lineEdit(), "editingFinished");
        window_.reset();

        fields_[kLocationField] = "Elsewhere";
        open();
        QCOMPARE(panel().list().entries().size(), std::size_t{4});
        QCOMPARE(panel().list().entries()[1].target.name, std::string("M31"));
        QVERIFY(!panel().list().entries()[1].charted);
        QCOMPARE(panel().list().entries()[2].target.name, std::string("Saturn"));
        // The catalogue's type and magnitude come back with its object.
        QCOMPARE(table()->item(3, 1)->text(), QStringLiteral("globular cluster"));
        QCOMPARE(table()->item(3, 2)->text(), QStringLiteral("5.8"));
        QCOMPARE(table()->item(1, 1)->text(), QString());
        QCOMPARE(window_->findChild<QDoubleSpinBox*>(QStringLiteral("txtHeight"))->value(), 0.0);
        window_.reset();

        fields_ = WinterFields();
        open();
        QCOMPARE(window_->findChild<QDoubleSpinBox*>(QStringLiteral("txtHeight"))->value(), 1200.0);
        QCOMPARE(window_->findChild<QComboBox*>(QStringLiteral("cboZone"))->currentText(),
                 QStringLiteral("America/Vancouver"));
        QCOMPARE(window_->plan()->site.timeZone, std::string("America/Vancouver"));
    }

    // A site without a name keeps no zone or height: the window's opening
    // keeps none for the site before the fields are read, and a nameless
    // site's height is not brought back for the next one.
    void aSiteWithoutANameKeepsNoZoneOrHeight() {
        QVERIFY(!StoredSiteChoice("").has_value());
        window_.reset();
        fields_[kLocationField].clear();
        open();
        window_->findChild<QDoubleSpinBox*>(QStringLiteral("txtHeight"))->setValue(1200.0);
        window_.reset();
        open();
        QCOMPARE(window_->findChild<QDoubleSpinBox*>(QStringLiteral("txtHeight"))->value(), 0.0);
        QVERIFY(!StoredSiteChoice("").has_value());
    }

    // A list longer than the window plans at once is planned on a worker
    // thread, the window answering meanwhile; the plan covers every row.
    // Until it is in, the table shows the rows loaded without their cells,
    // and the saves wait for it: no report of the shorter night planned
    // before, whose rows are not the list's.
    void aLongListIsPlannedAside() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("thousand.csv"));
        WriteText(path, LongListText());
        QVERIFY(panel().loadList(path));
        QCOMPARE(table()->rowCount(), 1001);
        QCOMPARE(table()->item(1000, 0)->text(), QStringLiteral("star 999"));
        QVERIFY(table()->item(1000, 1)->text().isEmpty());
        for (const char* save : {"cmdSaveChart", "cmdSaveTable", "cmdSaveReport"}) {
            QVERIFY2(!button(save)->isEnabled(), save);
        }
        const QString report = folder.filePath(QStringLiteral("night.pdf"));
        QVERIFY(!window_->saveReport(report));
        QVERIFY(!QFile::exists(report));
        QTRY_COMPARE_WITH_TIMEOUT(window_->plan() ? window_->plan()->targets.size() : std::size_t{0}, std::size_t{1001},
                                  10000);
        QCOMPARE(table()->rowCount(), 1001);
        QCOMPARE(targetCurves().size(), 10);
        QVERIFY(note()->text().contains(QStringLiteral("first 10 of the 1001 checked")));
        QVERIFY(button("cmdSaveReport")->isEnabled());
        QVERIFY(window_->saveReport(report));
    }

    // A planning that ends at once (here in a refusal of the zone) while a
    // long list is planned aside takes the planning bar away: the planning
    // aside is dropped when it ends.
    void aPlanningEndedAtOnceTakesTheBarAway() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("thousand.csv"));
        WriteText(path, LongListText());
        QVERIFY(panel().loadList(path));
        auto* zone = child<QComboBox>("cboZone");
        zone->setEditText(QStringLiteral("UTC+15"));
        emit zone->lineEdit()->editingFinished();
        QVERIFY(!window_->plan().has_value());
        QTest::qWait(kLongerThanTheBarsDelayMs);
        QVERIFY(child<QProgressBar>("barPlanning")->isHidden());
    }

    // The report is one page of PDF.
    void theReportIsOnePageOfPdf() {
        QVERIFY(panel().addTarget(QStringLiteral("M31, 0.4244, 41.1609, 2000")));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("night.pdf"));
        QVERIFY(window_->saveReport(path));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
        const MessageCatcher catcher;
        QVERIFY(!window_->saveReport(folder.filePath(QStringLiteral("no such folder/night.pdf"))));
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("night.pdf")});
    }

private:
    void open() {
        window_ = std::make_unique<NightWindow>(
            NightWindowHost{[this] { return fields_; }, &clock_, nullptr, {}, LoadedCatalogue}, nullptr);
        window_->readMainWindow();
    }

    TargetListPanel& panel() const { return window_->targetList(); }
    template <typename Widget>
    Widget* child(const char* name) const {
        return window_->findChild<Widget*>(QString::fromLatin1(name));
    }
    QTableWidget* table() const { return child<QTableWidget>("tblTargets"); }
    QTableWidget* events() const { return child<QTableWidget>("tblEvents"); }
    QLabel* note() const { return child<QLabel>("lblListNote"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QChart& chart() const { return *child<QChartView>("chartNight")->chart(); }
    QList<QLineSeries*> targetCurves() const { return TargetCurves(chart()); }

    FieldTexts fields_;
    FixedClock clock_{kTestClockReading};
    std::unique_ptr<NightWindow> window_;
    std::unique_ptr<SettingsApart> settingsApart_;
};

}  // namespace orrivane

QTEST_MAIN(orrivane::TargetListTest)
#include "target_list_test.moc"
