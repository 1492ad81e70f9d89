// The night chart: the target's and the Moon's altitude against the site's
// local time over the sun's bands, with the user's twilight, the observation
// instant and the air mass.  It draws what the planner returns.
#pragma once

#include <QString>

#include "night/night_plan.hpp"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace orrivane::chart {

// The series of a drawn chart, by objectName, so that the window and the
// tests can find them.
inline constexpr const char* kTargetSeriesName = "targetAltitude";
inline constexpr const char* kMoonSeriesName = "moonAltitude";
inline constexpr const char* kTwilightSeriesName = "twilightLine";
inline constexpr const char* kObservationSeriesName = "observationLine";
inline constexpr const char* kBandSeriesPrefix = "sunBand";
inline constexpr const char* kTwilightLabelsName = "twilightLabels";
inline constexpr const char* kSunStateTextName = "sunStateText";

// The chart's title: the site's name, the night's date and the mean place
// the first target was planned at, to the nearest second ("Kestrel Ridge —
// night of 2024-03-05 — RA 12h34m00s, Dec +56°28′00″ (2000.0)"); without
// the place when the plan has no target.
QString NightChartTitle(const night::NightPlan& plan);

// Replaces what the chart shows by the plan's night for its first target:
// bands, curves, twilight lines, the observation marker, the axes, the title
// and the legend below the plot.
void DrawNightChart(QChart& chart, const night::NightPlan& plan, const QString& title);

// Empties the chart: no series, no axes, no title.
void ClearNightChart(QChart& chart);

}  // namespace orrivane::chart
