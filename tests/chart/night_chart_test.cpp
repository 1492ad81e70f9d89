// The night chart drawn from a plan: its curves hold the plan's samples, its
// bands and lines stand where the plan says, its axes carry local hours and
// air masses, a chart is emptied whole, and a chart view never shown saves
// a PNG of the asked size and a well-formed SVG, each showing the whole
// chart laid out for the picture.
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDomDocument>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "chart/chart_colours.hpp"
#include "chart/chart_file.hpp"
#include "chart/hour_ticks.hpp"
#include "chart/night_chart.hpp"
#include "chart/sun_bands.hpp"
#include "plan_fixture.hpp"
#include "support/chart_series.hpp"

namespace orrivane::chart {

namespace {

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

// The winter night with `count` targets, the i-th at 20 + i degrees more
// than the fixture's target, named "Target i".
night::NightPlan ListPlan(std::size_t count) {
    night::NightPlan plan = WinterPlan();
    plan.targets.resize(count);
    for (std::size_t i = 0; i < count; ++i) plan.targets[i].name = "Target " + std::to_string(i);
    for (night::NightSample& sample : plan.samples) {
        const double base = sample.targets.front().altDeg;
        sample.targets.resize(count);
        for (std::size_t i = 0; i < count; ++i) sample.targets[i].altDeg = base + 2.0 * static_cast<double>(i);
    }
    return plan;
}

// The contrast ratio of two colours, 1 to 21, as WCAG 2 defines it from
// their relative luminances in sRGB.
double Contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture in a saved chart file: the PNG image, or the SVG drawing
// rendered at size pixels on white.
QImage PictureOf(const QString& path, const QSize& size) {
    if (!path.endsWith(QLatin1String(".svg"))) return QImage(path).convertToFormat(QImage::Format_RGB32);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QSvgRenderer drawing(path);
    QPainter painter(&picture);
    drawing.render(&painter);
    return picture;
}

// Whether two colours differ by at most a little in each channel, as the
// same fill does through PNG or an SVG's rendering.
bool NearColour(QRgb seen, QRgb expected) {
    constexpr int kTolerance = 6;
    return qAbs(qRed(seen) - qRed(expected)) <= kTolerance && qAbs(qGreen(seen) - qGreen(expected)) <= kTolerance &&
           qAbs(qBlue(seen) - qBlue(expected)) <= kTolerance;
}

// The first and last columns, pixels, where a row band of the picture holds
// dark (text) pixels between the columns fromX and toX; {-1, -1} when none.
std::pair<int, int> DarkColumns(const QImage& picture, int fromY, int toY, int fromX, int toX) {
    constexpr int kDarkGrey = 110;
    std::pair<int, int> columns{-1, -1};
    for (int x = fromX; x < toX; ++x) {
        for (int y = fromY; y < toY; ++y) {
            if (qGray(picture.pixel(x, y)) > kDarkGrey) continue;
            if (columns.first < 0) columns.first = x;
            columns.second = x;
            break;
        }
    }
    return columns;
}

}  // namespace

class NightChartTest : public QObject {
    Q_OBJECT

private slots:
    void curvesHoldThePlansSamples() {
        const night::NightPlan plan = WinterPlan();
        QChart chart;
        DrawNightChart(chart, plan, {0}, QStringLiteral("title"));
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

    // Each chosen target gets a curve that holds its own samples, named in
    // the legend, in chosen order; the title counts them.
    void eachChosenTargetHasItsCurve() {
        const night::NightPlan plan = ListPlan(5);
        const std::vector<std::size_t> drawn{3, 0, 4};
        QChart chart;
        DrawNightChart(chart, plan, drawn, NightChartTitle(plan, drawn));
        const QList<QLineSeries*> curves = TargetCurves(chart);
        QCOMPARE(curves.size(), 3);
        for (int c = 0; c < curves.size(); ++c) {
            const std::size_t index = drawn[static_cast<std::size_t>(c)];
            QCOMPARE(curves[c]->property(kTargetIndexProperty).toULongLong(), static_cast<qulonglong>(index));
            QCOMPARE(curves[c]->name(), QString::fromStdString(plan.targets[index].name));
            QCOMPARE(curves[c]->count(), static_cast<int>(plan.samples.size()));
            for (int i = 0; i < curves[c]->count(); ++i) {
                QCOMPARE(curves[c]->at(i).y(), plan.samples[static_cast<std::size_t>(i)].targets[index].altDeg);
            }
            const QList<QLegendMarker*> markers = chart.legend()->markers(curves[c]);
            QCOMPARE(markers.size(), 1);
            QCOMPARE(markers.front()->label(), curves[c]->name());
        }
        QCOMPARE(chart.title(), QStringLiteral("Test site — night of 2024-03-05 — 3 targets"));
        QChart none;
        DrawNightChart(none, plan, {}, QString());
        QVERIFY(TargetCurves(none).isEmpty());
        QVERIFY(SeriesNamed<QLineSeries>(none, kMoonSeriesName));
    }

    // Ten curves at most, each of the first seven in its own colour and
    // solid, the next three in the first colours again but dashed, so that
    // no two curves look alike.
    void tenCurvesAtMostEachLookingItsOwn() {
        const night::NightPlan plan = ListPlan(12);
        std::vector<std::size_t> all(12);
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        QChart chart;
        DrawNightChart(chart, plan, all, QString());
        const QList<QLineSeries*> curves = TargetCurves(chart);
        QCOMPARE(curves.size(), 10);
        QCOMPARE(curves.back()->name(), QStringLiteral("Target 9"));
        QSet<QString> looks;
        for (int c = 0; c < curves.size(); ++c) {
            const QPen pen = curves[c]->pen();
            QCOMPARE(pen.style() == Qt::SolidLine, c < 7);
            looks.insert(pen.color().name() + (pen.style() == Qt::SolidLine ? "solid" : "dashed"));
        }
        QCOMPARE(looks.size(), 10);
    }

    // Every curve colour, the Moon's and the lines' stand out on every band
    // of the sky, day to night, by at least 3:1.
    void everyCurveColourStandsOutOnEveryBand() {
        const night::NightPlan plan = ListPlan(10);
        std::vector<std::size_t> all(10);
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        QChart chart;
        DrawNightChart(chart, plan, all, QString());
        QList<QColor> colours;
        for (QLineSeries* curve : TargetCurves(chart)) colours << curve->pen().color();
        for (const char* name : {kMoonSeriesName, kTwilightSeriesName, kObservationSeriesName}) {
            colours << SeriesNamed<QLineSeries>(chart, name)->pen().color();
        }
        for (int state = 0; state < kSunStateCount; ++state) {
            const QRgb band = BandColour(static_cast<SunState>(state));
            for (const QColor& colour : colours) {
                QVERIFY2(Contrast(colour.rgb(), band) >= 3.0,
                         qPrintable(colour.name() + QStringLiteral(" on ") + QColor(band).name()));
            }
        }
        QCOMPARE(chart.plotAreaBackgroundBrush().color().rgb(), BandColour(SunState::kDay));
    }

    void bandsAndLinesStandWhereThePlanSaysAndTheLegendIsBelow() {
        const night::NightPlan plan = WinterPlan();
        QChart chart;
        DrawNightChart(chart, plan, {0}, QString());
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

    // The twilight labels once stood under the dotted line in dark green,
    // unreadable on the navy of the night band at -18 degrees.  Each stands
    // beside its line on the dark side, with a contrast of at least 4.5:1
    // (WCAG's figure for small text) on the band there.
    void twilightLabelsAreLegibleOnTheirBand_data() {
        QTest::addColumn<double>("twilightDeg");
        QTest::addColumn<QString>("band");
        QTest::newRow("civil") << -3.0 << QStringLiteral("sunBand1");
        QTest::newRow("nautical") << -10.0 << QStringLiteral("sunBand2");
        QTest::newRow("astronomical") << -15.0 << QStringLiteral("sunBand3");
        QTest::newRow("night") << -18.0 << QStringLiteral("sunBand4");
    }

    void twilightLabelsAreLegibleOnTheirBand() {
        QFETCH(double, twilightDeg);
        QFETCH(QString, band);
        night::NightPlan plan = WinterPlan();
        plan.twilightAltitudeDeg = twilightDeg;
        QChart chart;
        DrawNightChart(chart, plan, {0}, QString());
        auto* labels = SeriesNamed<QScatterSeries>(chart, kTwilightLabelsName);
        QAreaSeries* under = nullptr;
        for (QAbstractSeries* series : chart.series()) {
            if (series->objectName() == band) under = qobject_cast<QAreaSeries*>(series);
        }
        QVERIFY(labels && under);
        QVERIFY2(Contrast(labels->pointLabelsColor().rgb(), under->brush().color().rgb()) >= 4.5,
                 qPrintable(labels->pointLabelsColor().name()));
        QCOMPARE(labels->count(), 2);
        QVERIFY(labels->at(0).x() > 8.0 + 0.1 && labels->at(1).x() < 16.0 - 0.1);
    }

    // A night whose sun never sets, or never rises, says so inside the plot
    // instead of showing a chart of one blank band.
    void aNightWithoutSunsetOrSunriseSaysSo_data() {
        QTest::addColumn<double>("sunAltDeg");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight sun") << 10.0 << 0 << QStringLiteral("The sun does not set");
        QTest::newRow("polar night") << -30.0 << 1 << QStringLiteral("The sun does not rise");
    }

    void aNightWithoutSunsetOrSunriseSaysSo() {
        QFETCH(double, sunAltDeg);
        QFETCH(int, which);
        QFETCH(QString, text);
        FixtureNight fixture;
        fixture.sunAltDeg = [sunAltDeg](double) { return sunAltDeg; };
        night::NightPlan plan = FixturePlan(fixture);
        const night::EventState state = which == 0 ? night::EventState::kAlwaysAbove : night::EventState::kAlwaysBelow;
        plan.sun.sunset.state = plan.sun.sunrise.state = state;
        QChart chart;
        DrawNightChart(chart, plan, {0}, QString());
        auto* label = SeriesNamed<QScatterSeries>(chart, kSunStateTextName);
        QVERIFY(label);
        QCOMPARE(label->pointLabelsFormat(), text);
        QVERIFY(label->pointLabelsVisible());
        const QRgb background = BandColour(which == 0 ? SunState::kDay : SunState::kNight);
        QVERIFY(Contrast(label->pointLabelsColor().rgb(), background) >= 4.5);

        QChart ordinary;
        DrawNightChart(ordinary, WinterPlan(), {0}, QString());
        QVERIFY(SeriesNamed<QScatterSeries>(ordinary, kSunStateTextName) == nullptr);
    }

    // The legend gives the observation's local clock, 17 hours after the
    // starting noon, and says when it is the present instant.
    void observationLegendGivesItsLocalClock_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("legend");
        QTest::newRow("typed") << false << QStringLiteral("05:00 observation");
        QTest::newRow("present") << true << QStringLiteral("05:00 observation (now)");
    }

    void observationLegendGivesItsLocalClock() {
        QFETCH(bool, present);
        QFETCH(QString, legend);
        night::NightPlan plan = WinterPlan();
        plan.observationIsPresent = present;
        QChart chart;
        DrawNightChart(chart, plan, {0}, QString());
        auto* observation = SeriesNamed<QLineSeries>(chart, kObservationSeriesName);
        QVERIFY(observation);
        QCOMPARE(observation->name(), legend);
    }

    void observationOutsideTheChartHasNoMarker() {
        night::NightPlan plan = WinterPlan();
        plan.observation = plan.night.from;  // noon, before the first sample
        QChart chart;
        DrawNightChart(chart, plan, {0}, QString());
        QVERIFY(SeriesNamed<QLineSeries>(chart, kObservationSeriesName) == nullptr);
    }

    void axesCarryLocalHoursAltitudeAndAirMass() {
        const night::NightPlan plan = WinterPlan();
        QChart chart;
        DrawNightChart(chart, plan, {0}, QString());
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
        DrawNightChart(chart, WinterPlan(), {0}, QStringLiteral("title"));
        ClearNightChart(chart);
        QVERIFY(chart.series().isEmpty());
        QVERIFY(chart.axes().isEmpty());
        QVERIFY(chart.title().isEmpty());
    }

    // The title shows the mean place the plan used, to the nearest second,
    // and the epoch with at least one decimal.
    void titleNamesSiteDateAndThePlannedPlace_data() {
        QTest::addColumn<double>("raDeg");
        QTest::addColumn<double>("decDeg");
        QTest::addColumn<double>("epoch");
        QTest::addColumn<QString>("place");
        QTest::newRow("south") << 188.5 << -5.125 << 2000.0 << QStringLiteral("RA 12h34m00s, Dec −5°07′30″ (2000.0)");
        QTest::newRow("north") << 84.0 << 56.466666666666667 << 1950.25
                               << QStringLiteral("RA 5h36m00s, Dec +56°28′00″ (1950.25)");
        QTest::newRow("nearest second, south of the equator by less than a degree")
            << 15.0025 << -0.5 << 2000.0 << QStringLiteral("RA 1h00m01s, Dec −0°30′00″ (2000.0)");
    }

    void titleNamesSiteDateAndThePlannedPlace() {
        QFETCH(double, raDeg);
        QFETCH(double, decDeg);
        QFETCH(double, epoch);
        QFETCH(QString, place);
        night::NightPlan plan = WinterPlan();
        plan.targets.front().place = {raDeg, decDeg, epoch};
        QCOMPARE(NightChartTitle(plan, {0}), QStringLiteral("Test site — night of 2024-03-05 — ") + place);
        plan.targets.clear();
        QCOMPARE(NightChartTitle(plan, {0}), QStringLiteral("Test site — night of 2024-03-05"));
    }

    void aViewNeverShownSavesAPngOfItsSizeAndAWellFormedSvg() {
        QTemporaryDir folder;
        QChartView view(new QChart);
        DrawNightChart(*view.chart(), WinterPlan(), {0}, QStringLiteral("title"));
        QVERIFY(LayOutAtSize(view, QSize(900, 500)));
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

    // The chart file holds the whole chart laid out for the picture, not a
    // part of a chart laid out for another size and stretched: the plot
    // stands inside with room for the axes and grows with the picture, the
    // picture shows each sun band where the chart's axes place it from the
    // first hour to the last, and the title stands whole, centred, above
    // the plot.
    void aSavedChartShowsTheWholeChartAtThePicturesSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char* name : {"night.png", "night.svg"}) {
            for (const QSize size : {QSize(1200, 800), QSize(800, 600), QSize(1200, 700)}) {
                const QByteArray row =
                    QByteArray(name) + ' ' + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
                QTest::newRow(row.constData()) << QString::fromLatin1(name) << size;
            }
        }
    }

    void aSavedChartShowsTheWholeChartAtThePicturesSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QTemporaryDir folder;
        QChartView view(new QChart);
        const night::NightPlan plan = WinterPlan();
        DrawNightChart(*view.chart(), plan, {0}, NightChartTitle(plan, {0}));
        QVERIFY(LayOutAtSize(view, size));
        const QString path = folder.filePath(name);
        QCOMPARE(SaveChartFile(view, path), QString());
        const QImage picture = PictureOf(path, size);
        QCOMPARE(picture.size(), size);

        // Room for the axes' labels and titles on three sides and for the
        // title above; the legend below needs more.
        constexpr double kAxisRoomPx = 40.0;
        const QRectF plot = view.chart()->plotArea();
        QVERIFY2(plot.left() > kAxisRoomPx && plot.top() > kAxisRoomPx && plot.right() < size.width() - kAxisRoomPx &&
                     plot.bottom() < size.height() - 2.0 * kAxisRoomPx,
                 qPrintable(QStringLiteral("plot area %1,%2 %3x%4")
                                .arg(plot.x())
                                .arg(plot.y())
                                .arg(plot.width())
                                .arg(plot.height())));
        QVERIFY(plot.width() > 0.75 * size.width() && plot.height() > 0.6 * size.height());

        // The bands of the fixture's night: civil twilight from the first
        // hour (4) and to the last (20), then nautical, astronomical and
        // night; sampled at 75 degrees, above both curves and below the
        // twilight lines' labels, away from the vertical lines.
        struct BandPoint {
            SunState state;
            double hours;
        };
        constexpr double kAltitudeDeg = 75.0;
        for (const BandPoint point : {BandPoint{SunState::kCivil, 4.3}, BandPoint{SunState::kNautical, 5.8},
                                      BandPoint{SunState::kAstronomical, 7.0}, BandPoint{SunState::kNight, 12.0},
                                      BandPoint{SunState::kAstronomical, 17.3}, BandPoint{SunState::kNautical, 18.2},
                                      BandPoint{SunState::kCivil, 19.7}}) {
            const QString band =
                QStringLiteral("%1%2").arg(QLatin1String(kBandSeriesPrefix)).arg(static_cast<int>(point.state));
            auto* area = SeriesNamed<QAreaSeries>(*view.chart(), qPrintable(band));
            QVERIFY(area);
            const QPoint at = view.chart()->mapToPosition(QPointF(point.hours, kAltitudeDeg), area).toPoint();
            QVERIFY(QRect(QPoint(0, 0), size).contains(at));
            QVERIFY2(NearColour(picture.pixel(at), area->brush().color().rgb()),
                     qPrintable(QStringLiteral("%1 h: %2 seen, %3 expected")
                                    .arg(point.hours)
                                    .arg(QColor(picture.pixel(at)).name(), area->brush().color().name())));
        }

        // The title's text: above the plot, clear of the vertical lines'
        // ends at its top edge, whole and centred on the picture.
        constexpr int kLineEndPx = 4;
        const int fromX = qRound(plot.left()) + 1;
        const int toX = qRound(plot.right()) - 1;
        const auto [titleLeft, titleRight] = DarkColumns(picture, 0, qRound(plot.top()) - kLineEndPx, fromX, toX);
        QVERIFY2(titleLeft > fromX && titleRight < toX - 1 &&
                     qAbs((titleLeft + titleRight) / 2 - size.width() / 2) < size.width() / 50,
                 qPrintable(QStringLiteral("title from %1 to %2").arg(titleLeft).arg(titleRight)));
    }

    // A view asked to be smaller than its chart can be laid out says so,
    // instead of a picture larger than asked.
    void aViewTooSmallForItsChartSaysSo() {
        QChartView view(new QChart);
        DrawNightChart(*view.chart(), WinterPlan(), {0}, QStringLiteral("title"));
        QVERIFY(!LayOutAtSize(view, QSize(100, 100)));
        QVERIFY(view.width() > 100 || view.height() > 100);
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
