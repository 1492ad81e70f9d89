// The night chart drawn from a plan: its curves hold the plan's samples, its
// bands and lines stand where the plan says, its axes carry local hours and
// air masses, a chart is emptied whole, and a chart view never shown saves
// a PNG of the asked size and a well-formed SVG.
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDomDocument>
#include <QImage>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "chart/chart_file.hpp"
#include "chart/hour_ticks.hpp"
#include "chart/night_chart.hpp"
#include "plan_fixture.hpp"

namespace orrivane::chart {

namespace {

template <typename Series>
Series* SeriesNamed(const QChart& chart, const char* name) {
    for (QAbstractSeries* series : chart.series()) {
        if (series->objectName() == QLatin1String(name)) return qobject_cast<Series*>(series);
    }
    return nullptr;
}

int SeriesCountNamed(const QChart& chart, const QString& prefix) {
    int count = 0;
    for (const QAbstractSeries* series : chart.series()) count += series->objectName().startsWith(prefix) ? 1 : 0;
    return count;
}

// A night from 4 to 20 hours after noon with the observation at 17 hours,
// twilight lines at 8 and 16 hours.
night::NightPlan WinterPlan() {
    FixtureNight fixture;
    fixture.sunAltDeg = [](double hours) { return -40.0 + 5.0 * std::fabs(hours - 12.0); };
    fixture.sampleCount = 97;
    night::NightPlan plan = FixturePlan(fixture);
    plan.observation = FixtureInstant(fixture, 17.0);
    plan.sun.twilightDusk = {night::EventState::kInstant, FixtureInstant(fixture, 8.0)};
    plan.sun.twilightDawn = {night::EventState::kInstant, FixtureInstant(fixture, 16.0)};
    plan.moon.illuminationMidnight.fraction = 0.43;
    return plan;
}

}  // namespace

class NightChartTest : public QObject {
    Q_OBJECT

private slots:
    void curvesHoldThePlansSamples() {
        const night::NightPlan plan = WinterPlan();
        QChart chart;
        DrawNightChart(chart, plan, QStringLiteral("title"));
        auto* target = SeriesNamed<QLineSeries>(chart, kTargetSeriesName);
        auto* moon = SeriesNamed<QLineSeries>(chart, kMoonSeriesName);
        QVERIFY(target && moon);
        QCOMPARE(target->count(), static_cast<int>(plan.samples.size()));
        QCOMPARE(moon->count(), static_cast<int>(plan.samples.size()));
        for (int i = 0; i < target->count(); ++i) {
            const night::NightSample& sample = plan.samples[static_cast<std::size_t>(i)];
            QCOMPARE(target->at(i).x(), HoursSinceStart(plan, sample.when));
            QCOMPARE(target->at(i).y(), sample.targets.front().altDeg);
            QCOMPARE(moon->at(i).y(), sample.moonAltDeg);
        }
        QCOMPARE(moon->pen().style(), Qt::DashLine);
        QCOMPARE(target->pen().style(), Qt::SolidLine);
        QVERIFY(moon->name().contains(QStringLiteral("43%")));
        QCOMPARE(chart.title(), QStringLiteral("title"));
    }

    void bandsAndLinesStandWhereThePlanSaysAndTheLegendIsBelow() {
        const night::NightPlan plan = WinterPlan();
        QChart chart;
        DrawNightChart(chart, plan, QString());
        QCOMPARE(SeriesCountNamed(chart, QLatin1String(kBandSeriesPrefix)), 4);
        QList<double> twilight;
        for (QAbstractSeries* series : chart.series()) {
            if (series->objectName() == QLatin1String(kTwilightSeriesName)) {
                twilight << qobject_cast<QLineSeries*>(series)->at(0).x();
            }
        }
        QCOMPARE(twilight.size(), 2);
        QVERIFY(qAbs(twilight[0] - 8.0) < 1e-6 && qAbs(twilight[1] - 16.0) < 1e-6);
        auto* observation = SeriesNamed<QLineSeries>(chart, kObservationSeriesName);
        QVERIFY(observation);
        QVERIFY(qAbs(observation->at(0).x() - 17.0) < 1e-6);
        QCOMPARE(chart.legend()->alignment(), Qt::AlignBottom);
    }

    void observationOutsideTheChartHasNoMarker() {
        night::NightPlan plan = WinterPlan();
        plan.observation = plan.night.from;  // noon, before the first sample
        QChart chart;
        DrawNightChart(chart, plan, QString());
        QVERIFY(SeriesNamed<QLineSeries>(chart, kObservationSeriesName) == nullptr);
    }

    void axesCarryLocalHoursAltitudeAndAirMass() {
        const night::NightPlan plan = WinterPlan();
        QChart chart;
        DrawNightChart(chart, plan, QString());
        const QList<QAbstractAxis*> bottom = chart.axes(Qt::Horizontal);
        QCOMPARE(bottom.size(), 1);
        auto* time = qobject_cast<QCategoryAxis*>(bottom.front());
        QVERIFY(time);
        QCOMPARE(time->categoriesLabels().front(), QStringLiteral("17h"));
        QVERIFY(qAbs(time->endValue(QStringLiteral("17h")) - 5.0) < 1e-6);
        QVERIFY(time->categoriesLabels().contains(QStringLiteral("00h")));
        QVERIFY(qAbs(time->min() - 4.0) < 1e-6 && qAbs(time->max() - 20.0) < 1e-6);
        QValueAxis* altitude = nullptr;
        QCategoryAxis* airMass = nullptr;
        for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
            if (axis->alignment() == Qt::AlignLeft) altitude = qobject_cast<QValueAxis*>(axis);
            if (axis->alignment() == Qt::AlignRight) airMass = qobject_cast<QCategoryAxis*>(axis);
        }
        QVERIFY(altitude && airMass);
        QCOMPARE(altitude->min(), 0.0);
        QCOMPARE(altitude->max(), 90.0);
        QCOMPARE(airMass->categoriesLabels(), (QStringList{"2.0", "1.5", "1.2", "1.0"}));
        QCOMPARE(airMass->endValue(QStringLiteral("2.0")), 30.0);
    }

    void aClearedChartShowsNothing() {
        QChart chart;
        DrawNightChart(chart, WinterPlan(), QStringLiteral("title"));
        ClearNightChart(chart);
        QVERIFY(chart.series().isEmpty());
        QVERIFY(chart.axes().isEmpty());
        QVERIFY(chart.title().isEmpty());
    }

    void titleNamesSiteDateAndCoordinates() {
        const QString title = NightChartTitle(
            WinterPlan(), {QStringLiteral("12.34"), QStringLiteral("-5.0730"), QStringLiteral("2000.0")});
        QCOMPARE(title, QStringLiteral("Test site — night of 2024-03-05 — RA 12h34m00s, Dec −5°07′30″ (2000.0)"));
    }

    void aViewNeverShownSavesAPngOfItsSizeAndAWellFormedSvg() {
        QTemporaryDir folder;
        QChartView view(new QChart);
        DrawNightChart(*view.chart(), WinterPlan(), QStringLiteral("title"));
        LayOutAtSize(view, QSize(900, 500));
        const QString png = folder.filePath(QStringLiteral("night.png"));
        const QString svg = folder.filePath(QStringLiteral("night.SVG"));
        QCOMPARE(SaveChartFile(view, png), QString());
        QCOMPARE(SaveChartFile(view, svg), QString());
        const QImage image(png);
        QCOMPARE(image.size(), QSize(900, 500));
        // The plot fills the view: the plot area is most of the picture.
        QVERIFY(view.chart()->plotArea().width() > 600);
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&drawing));
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("svg"));
    }

    void aFailedSaveLeavesNoFile() {
        QTemporaryDir folder;
        QChartView view(new QChart);
        LayOutAtSize(view, QSize(300, 200));
        const QString missingFolder = folder.filePath(QStringLiteral("no such folder/night.png"));
        QVERIFY(!SaveChartFile(view, missingFolder).isEmpty());
        QVERIFY(!SaveChartFile(view, folder.filePath(QStringLiteral("night.gif"))).isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

}  // namespace orrivane::chart

QTEST_MAIN(orrivane::chart::NightChartTest)
#include "night_chart_test.moc"
