#include "chart/night_chart.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include "chart/chart_colours.hpp"
#include "chart/hour_ticks.hpp"
#include "chart/sun_bands.hpp"
#include "night/instant_text.hpp"
#include "numeric/number_text.hpp"
#include "numeric/rounded_sexagesimal.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::chart {

namespace {

constexpr double kTopAltitudeDeg = 90.0;
constexpr int kAltitudeTickCount = 10;  // every 10 degrees from 0 to 90
// Whole-span charts (no sunset or no sunrise) label every second hour, so
// that 24 labels do not crowd the axis; the longest nights with their hour
// before and after stay below this.
constexpr double kLongChartHours = 20.0;
// Where the twilight line's label stands: degrees of altitude, and the
// fraction of the chart's span it keeps beside the line, on the dark side.
constexpr double kTwilightLabelAltitudeDeg = 84.0;
constexpr double kTwilightLabelShift = 0.03;
// Where a night without sunset or sunrise says so, degrees of altitude.
constexpr double kSunStateLabelAltitudeDeg = 50.0;
constexpr double kSunStatePointSize = 16.0;

// The right axis: round air masses at the altitudes where a plane-parallel
// atmosphere gives them (sec z).
struct AirMassMark {
    double altitudeDeg;
    const char* label;
};
// A plane-parallel air mass is 1 / sin(altitude): 30 degrees gives 2.0, 42 gives 1.49, 56 gives
// 1.21. The altitudes must rise, since QCategoryAxis drops a category that does not end above the
// one before.
constexpr std::array<AirMassMark, 4> kAirMassMarks{{{30.0, "2.0"}, {42.0, "1.5"}, {56.0, "1.2"}, {90.0, "1.0"}}};

// The bands below day, light to dark, with their legend names.
struct BandLook {
    SunState state;
    const char* name;
};
constexpr std::array<BandLook, 4> kBandLooks{{
    {SunState::kCivil, "Civil"},
    {SunState::kNautical, "Nautical"},
    {SunState::kAstronomical, "Astronomical"},
    {SunState::kNight, "Night"},
}};

// The lines drawn over the bands, light so that they stand out on the dark
// sky: the Moon grey and dashed, the twilight pale and dotted, the
// observation bright magenta.
constexpr QRgb kMoonColour = qRgb(190, 190, 190);
constexpr QRgb kTwilightColour = qRgb(221, 221, 221);
constexpr QRgb kObservationColour = qRgb(255, 102, 255);

// "12h34m00s" of hours or "+56°28′00″" of degrees, to the nearest second.
QString SexagesimalText(double value, bool hours) {
    const RoundedSexagesimal parts = RoundSexagesimal(value, 0);
    const auto two = [](std::int64_t part) { return QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0')); };
    if (hours) return QStringLiteral("%1h%2m%3s").arg(parts.whole).arg(two(parts.minutes), two(parts.seconds));
    return QStringLiteral("%1%2°%3′%4″")
        .arg(value < 0.0 ? QStringLiteral("−") : QStringLiteral("+"))
        .arg(parts.whole)
        .arg(two(parts.minutes), two(parts.seconds));
}

// A Julian epoch in years with at least one decimal, as astronomers write
// it ("2000.0", "1950.25").
QString EpochText(double years) {
    std::string text = PlainNumberText(years);
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return QString::fromStdString(text);
}

// A text written inside the plot at a place: the label of an invisible point.
QScatterSeries* AddPlotText(QChart& chart, const char* objectName, const QString& text, const QColor& colour,
                            double pointSize) {
    auto* labels = new QScatterSeries(&chart);
    labels->setObjectName(QString::fromLatin1(objectName));
    labels->setMarkerSize(1.0);
    labels->setColor(Qt::transparent);
    labels->setBorderColor(Qt::transparent);
    labels->setPointLabelsFormat(text);
    labels->setPointLabelsColor(colour);
    QFont font = labels->pointLabelsFont();
    font.setBold(true);
    if (pointSize > 0.0) font.setPointSizeF(pointSize);
    labels->setPointLabelsFont(font);
    labels->setPointLabelsVisible(true);
    return labels;
}

QLineSeries* AddLine(QChart& chart, const char* objectName, const QString& legend, const QPen& pen) {
    auto* series = new QLineSeries(&chart);
    series->setObjectName(QString::fromLatin1(objectName));
    series->setName(legend);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

// A vertical line through the whole altitude range at a time.
QLineSeries* AddVerticalLine(QChart& chart, const char* objectName, const QString& legend, const QPen& pen,
                             double hours) {
    QLineSeries* line = AddLine(chart, objectName, legend, pen);
    line->append(hours, 0.0);
    line->append(hours, kTopAltitudeDeg);
    return line;
}

// The legend has markers for a series only once the chart holds it, so this must be called after
// addSeries.
void HideFromLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

// One area series per state below day, made of the state's spans as
// rectangles over the whole altitude range.
void AddBands(QChart& chart, const std::vector<SunBand>& bands) {
    for (const BandLook& look : kBandLooks) {
        auto* outline = new QLineSeries;
        for (const SunBand& band : bands) {
            if (band.state != look.state) continue;
            outline->append(band.fromHours, 0.0);
            outline->append(band.fromHours, kTopAltitudeDeg);
            outline->append(band.toHours, kTopAltitudeDeg);
            outline->append(band.toHours, 0.0);
        }
        if (outline->count() == 0) {
            delete outline;
            continue;
        }
        auto* area = new QAreaSeries(outline);
        outline->setParent(area);
        area->setObjectName(
            QStringLiteral("%1%2").arg(QLatin1String(kBandSeriesPrefix)).arg(static_cast<int>(look.state)));
        area->setName(QString::fromLatin1(look.name));
        area->setBrush(QColor(BandColour(look.state)));
        area->setPen(Qt::NoPen);
        chart.addSeries(area);
    }
}

// The user's twilight altitude at dusk and at dawn: a dotted line with its
// altitude written at the top, beside the line on its dark side, in the
// colour that stands out on the band there.
void AddTwilightLines(QChart& chart, const night::NightPlan& plan, double spanHours) {
    // The altitude with a minus sign, as the events table writes it.
    const QString label = QStringLiteral("%1°").arg(plan.twilightAltitudeDeg).replace(QLatin1Char('-'), QChar(0x2212));
    QPen pen(QColor(kTwilightColour), 2.0, Qt::DotLine);
    // Just past dusk the sun is a little below the twilight altitude.
    const SunState darkSide = SunStateAt(plan.twilightAltitudeDeg - 0.01);
    QScatterSeries* labels = AddPlotText(chart, kTwilightLabelsName, label, TextColourOn(BandColour(darkSide)), 0.0);
    const double shift = kTwilightLabelShift * spanHours;
    bool first = true;
    for (const night::NightEvent* event : {&plan.sun.twilightDusk, &plan.sun.twilightDawn}) {
        if (event->state != night::EventState::kInstant) continue;
        const double hours = HoursSinceStart(plan, event->when);
        QLineSeries* line =
            AddVerticalLine(chart, kTwilightSeriesName, QStringLiteral("%1 twilight").arg(label), pen, hours);
        if (!first) HideFromLegend(chart, line);
        labels->append(first ? hours + shift : hours - shift, kTwilightLabelAltitudeDeg);
        first = false;
    }
    chart.addSeries(labels);
    HideFromLegend(chart, labels);
}

// On a night whose sun does not set, or does not rise, the plot says so in
// its middle, on whatever band lies there.
void AddSunStateText(QChart& chart, const night::NightPlan& plan, const std::vector<SunBand>& bands,
                     double middleHours) {
    QString text;
    if (plan.sun.sunset.state == night::EventState::kAlwaysAbove) text = QStringLiteral("The sun does not set");
    if (plan.sun.sunrise.state == night::EventState::kAlwaysBelow) text = QStringLiteral("The sun does not rise");
    if (text.isEmpty()) return;
    SunState state = SunState::kDay;
    for (const SunBand& band : bands) {
        if (band.fromHours <= middleHours && middleHours <= band.toHours) state = band.state;
    }
    QScatterSeries* label =
        AddPlotText(chart, kSunStateTextName, text, TextColourOn(BandColour(state)), kSunStatePointSize);
    label->append(middleHours, kSunStateLabelAltitudeDeg);
    chart.addSeries(label);
    HideFromLegend(chart, label);
}

QCategoryAxis* TimeAxis(const night::NightPlan& plan, double fromHours, double toHours) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(QStringLiteral("Local time (%1)").arg(QString::fromStdString(plan.site.timeZone)));
    axis->setRange(fromHours, toHours);
    axis->setStartValue(fromHours);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int every = toHours - fromHours > kLongChartHours ? 2 : 1;
    for (const HourTick& tick : LocalHourTicks(plan, every)) {
        // A category spans from the end of the one before to its own end, so an hour exactly on
        // the left edge would have no width; it goes unlabelled.
        if (tick.hours <= fromHours) continue;
        // A category axis wants each label once; a clock hour that comes
        // again (noon to noon, or an hour repeated in autumn) gets a blank.
        QString label = QString::fromStdString(tick.label);
        while (axis->categoriesLabels().contains(label)) label += QLatin1Char(' ');
        axis->append(label, tick.hours);
    }
    return axis;
}

QValueAxis* AltitudeAxis() {
    auto* axis = new QValueAxis;
    axis->setTitleText(QStringLiteral("Altitude (°)"));
    axis->setRange(0.0, kTopAltitudeDeg);
    axis->setTickCount(kAltitudeTickCount);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QCategoryAxis* AirMassAxis() {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(QStringLiteral("Air mass"));
    // The same range as the altitude axis, because the target series is attached to both and the
    // marks must stand level with their altitudes.
    axis->setRange(0.0, kTopAltitudeDeg);
    axis->setStartValue(0.0);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setGridLineVisible(false);
    for (const AirMassMark& mark : kAirMassMarks) axis->append(QString::fromLatin1(mark.label), mark.altitudeDeg);
    return axis;
}

}  // namespace

QString NightChartTitle(const night::NightPlan& plan, const std::vector<std::size_t>& drawn) {
    const QString siteAndNight =
        QStringLiteral("%1 — night of %2")
            .arg(QString::fromStdString(plan.site.name), QString::fromStdString(night::DateText(plan.night.date)));
    if (drawn.size() > 1) return QStringLiteral("%1 — %2 targets").arg(siteAndNight).arg(drawn.size());
    if (drawn.empty() || drawn.front() >= plan.targets.size()) return siteAndNight;
    const night::TargetReport& target = plan.targets[drawn.front()];
    if (target.kind != night::TargetKind::kFixed) {
        return QStringLiteral("%1 — %2 as it moves").arg(siteAndNight, QString::fromStdString(target.name));
    }
    const night::MeanPlace& place = target.place;
    return QStringLiteral("%1 — RA %2, Dec %3 (%4)")
        .arg(siteAndNight, SexagesimalText(place.raDeg / kDegreesPerHour, true), SexagesimalText(place.decDeg, false),
             EpochText(place.epochYears));
}

void DrawNightChart(QChart& chart, const night::NightPlan& plan, const std::vector<std::size_t>& drawn,
                    const QString& title) {
    ClearNightChart(chart);
    chart.setTitle(title);
    chart.setPlotAreaBackgroundBrush(QColor(BandColour(SunState::kDay)));
    chart.setPlotAreaBackgroundVisible(true);
    if (plan.samples.empty()) return;
    const double fromHours = HoursSinceStart(plan, plan.samples.front().when);
    const double toHours = HoursSinceStart(plan, plan.samples.back().when);

    const std::vector<SunBand> bands = SunBands(plan);
    AddBands(chart, bands);
    AddSunStateText(chart, plan, bands, 0.5 * (fromHours + toHours));

    const QString moonLegend =
        QStringLiteral("Moon (%1% lit)").arg(std::lround(plan.moon.illuminationMidnight.fraction * 100.0));
    QPen moonPen(QColor(kMoonColour), 2.0, Qt::DashLine);
    QLineSeries* moon = AddLine(chart, kMoonSeriesName, moonLegend, moonPen);
    std::vector<std::pair<std::size_t, QLineSeries*>> curves;
    for (const std::size_t index : ChartedTargets(drawn)) {
        if (index >= plan.targets.size()) continue;
        QLineSeries* curve = AddLine(chart, kTargetSeriesName, QString::fromStdString(plan.targets[index].name),
                                     TargetCurvePen(static_cast<int>(curves.size())));
        curve->setProperty(kTargetIndexProperty, QVariant::fromValue(static_cast<qulonglong>(index)));
        curves.emplace_back(index, curve);
    }
    for (const night::NightSample& sample : plan.samples) {
        const double hours = HoursSinceStart(plan, sample.when);
        moon->append(hours, sample.moonAltDeg);
        for (const auto& [index, curve] : curves) {
            if (index < sample.targets.size()) curve->append(hours, sample.targets[index].altDeg);
        }
    }

    AddTwilightLines(chart, plan, toHours - fromHours);
    const double observation = HoursSinceStart(plan, plan.observation);
    if (observation >= fromHours && observation <= toHours) {
        const QString clock = QString::fromStdString(night::ClockMinuteText(plan.observation));
        AddVerticalLine(chart, kObservationSeriesName,
                        plan.observationIsPresent ? QStringLiteral("%1 observation (now)").arg(clock)
                                                  : QStringLiteral("%1 observation").arg(clock),
                        QPen(QColor(kObservationColour), 2.0), observation);
    }

    QCategoryAxis* time = TimeAxis(plan, fromHours, toHours);
    QValueAxis* altitude = AltitudeAxis();
    QCategoryAxis* airMass = AirMassAxis();
    chart.addAxis(time, Qt::AlignBottom);
    chart.addAxis(altitude, Qt::AlignLeft);
    chart.addAxis(airMass, Qt::AlignRight);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(time);
        series->attachAxis(altitude);
    }
    if (!curves.empty()) curves.front().second->attachAxis(airMass);
    // One row below the plot holds the legend of one target; several
    // targets' names need the column at the right.
    chart.legend()->setAlignment(curves.size() > 1 ? Qt::AlignRight : Qt::AlignBottom);
    // A line's marker draws its pen, so that the dashed curves show their
    // dashes; a band's stays a square of its colour.
    for (QLegendMarker* marker : chart.legend()->markers()) {
        if (marker->series()->type() == QAbstractSeries::SeriesTypeLine) {
            marker->setShape(QLegend::MarkerShapeFromSeries);
        }
    }
    chart.legend()->setVisible(true);
}

void ClearNightChart(QChart& chart) {
    chart.removeAllSeries();
    // removeAxis hands the axis back to the caller, so it is deleted here, whereas removeAllSeries
    // deletes the series itself. The loop runs over a returned copy of the list, so removing an
    // axis does not disturb it.
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(QString());
}

}  // namespace orrivane::chart
