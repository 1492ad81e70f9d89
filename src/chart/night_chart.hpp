// The night chart: the target's and the Moon's altitude against the site's
// local time over the sun's bands, with the user's twilight, the observation
// instant and the air mass.  It draws what the planner returns.
#pragma once

#include <cstddef>
#include <vector>

#include <QString>

#include "chart/night_chart_job.hpp"
#include "night/night_plan.hpp"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace orrivane::chart {

// The series of a drawn chart, by objectName, so that the window and the
// tests can find them.
// Each target's curve is a kTargetSeriesName series whose
// kTargetIndexProperty holds the target's place in the plan.
inline constexpr const char* kTargetSeriesName = "targetAltitude";
inline constexpr const char* kTargetIndexProperty = "targetIndex";
inline constexpr const char* kMoonSeriesName = "moonAltitude";
inline constexpr const char* kTwilightSeriesName = "twilightLine";
inline constexpr const char* kObservationSeriesName = "observationLine";
inline constexpr const char* kBandSeriesPrefix = "sunBand";
inline constexpr const char* kTwilightLabelsName = "twilightLabels";
inline constexpr const char* kSunStateTextName = "sunStateText";

// The chart's title: the site's name, the night's date and, for one drawn
// target, the mean place it was planned at, to the nearest second
// ("Kestrel Ridge — night of 2024-03-05 — RA 12h34m00s, Dec +56°28′00″
// (2000.0)"); for several, their count ("… — 5 targets"); the site and
// night alone when none is drawn.  drawn holds places in plan.targets.
QString NightChartTitle(const night::NightPlan& plan, const std::vector<std::size_t>& drawn);

// Replaces what the chart shows by the plan's night: bands, the Moon's
// curve and one curve for each target of ChartedTargets(drawn) in its
// colour and dash, twilight lines, the observation marker, the axes, the
// title and the legend: below the plot for one target, at its right for
// several.
void DrawNightChart(QChart& chart, const night::NightPlan& plan, const std::vector<std::size_t>& drawn,
                    const QString& title);

// Empties the chart: no series, no axes, no title.
void ClearNightChart(QChart& chart);

}  // namespace orrivane::chart
