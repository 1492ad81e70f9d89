// The series of a drawn chart found by their object names.
#pragma once

#include <QAbstractSeries>
#include <QChart>
#include <QLatin1String>
#include <QLineSeries>
#include <QList>

#include "chart/night_chart.hpp"

namespace orrivane {

// The chart's first series named `name`, as a `Series`; null when it has
// none so named or it is of another kind.
template <typename Series>
Series* SeriesNamed(const QChart& chart, const char* name) {
    for (QAbstractSeries* series : chart.series()) {
        if (series->objectName() == QLatin1String(name)) return qobject_cast<Series*>(series);
    }
    return nullptr;
}

// The target curves of a drawn night chart, in drawing order.
inline QList<QLineSeries*> TargetCurves(const QChart& chart) {
    QList<QLineSeries*> curves;
    for (QAbstractSeries* series : chart.series()) {
        if (series->objectName() == QLatin1String(chart::kTargetSeriesName))
            curves << qobject_cast<QLineSeries*>(series);
    }
    return curves;
}

}  // namespace orrivane
