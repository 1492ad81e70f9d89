// The observability chart of a calendar of nights: evening dates along x,
// the local clock from the evening up to the morning on y; the sun's bands
// as the night chart has them, the Moon's time above the horizon over them,
// and each target's time above the altitude limit as a bar of its own
// colour.  It draws what the planner returns.
#pragma once

#include <optional>
#include <vector>

#include <QBrush>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "night/night_calendar.hpp"

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace orrivane::chart {

// Where a drawn chart put its plot, so that a click or a test can find a
// night and an hour: the plot's rectangle, the number of columns and the
// local clock hours from its bottom to its top.
struct NightsChartFrame {
    QRectF plot;
    int columns = 0;
    double fromHours = 0.0;  // at the plot's bottom
    double toHours = 24.0;   // at its top
};

// The column (0 for the first night) under a point of the drawn chart;
// none outside the plot.
std::optional<int> NightsChartColumnAt(const NightsChartFrame& frame, const QPointF& point);

// The title: the site, the range and the time zone ("Kestrel Ridge — nights of
// 2024-01-01 to 2024-12-31 — America/Los_Angeles").
QString NightsChartTitle(const night::CalendarSettings& settings);

// Paints the chart of the nights into `area`; gives where its plot lies.
NightsChartFrame PaintNightsChart(QPainter& painter, const QRectF& area, const night::CalendarSettings& settings,
                                  const std::vector<night::CalendarNight>& nights);

// The colour of the target at `index` in the calendar's chart; the six
// colours come round again past the sixth target.
unsigned TargetColour(std::size_t index);

// The fill of the target's bars at `index`: its colour, solid for the first
// six targets, then hatched, so that 24 targets are each told apart.
QBrush TargetBrush(std::size_t index);

// Writes the chart at `widthPx` x `heightPx` to path, a PNG image for
// ".png", an SVG drawing for ".svg"; an empty text on success, else the
// reason, no file left behind.
QString SaveNightsChart(const QString& path, int widthPx, int heightPx, const night::CalendarSettings& settings,
                        const std::vector<night::CalendarNight>& nights);

}  // namespace orrivane::chart
