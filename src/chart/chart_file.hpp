// The night chart as a file: a PNG image or an SVG drawing of a chart view,
// and the laying out of a view that is never shown.
#pragma once

#include <QSize>
#include <QString>

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace orrivane::chart {

// Gives a chart view that was never shown its size, in pixels, delivers the
// resize events that showing it would (so that its viewport takes the size
// too), and lays the chart out in it, so that it renders the whole chart at
// that size: not a collapsed thumbnail, nor the part of the chart that a
// viewport of Qt's default size holds, stretched over the picture.  False
// when the chart cannot be laid out that small: the view then has the
// smallest size it takes instead, its size().
bool LayOutAtSize(QChartView& view, const QSize& size);

// Whether path names a chart file: it ends in ".png" or ".svg" (either
// case).
bool IsChartFileName(const QString& path);

// Writes what the view shows, at its present size, to path: a PNG image
// when the name ends in ".png", an SVG drawing for ".svg" (either case).
// Returns an empty text on success or the reason of the failure; a failed
// write leaves no file behind.
QString SaveChartFile(QChartView& view, const QString& path);

}  // namespace orrivane::chart
