// The chart writer module of orrivane-calc: draws a planned night with the
// night chart, on Qt's offscreen platform, and writes it as PNG or SVG.
#include <clocale>
#include <cstdio>

#include <QApplication>
#include <QChart>
#include <QChartView>

#include "chart/chart_file.hpp"
#include "chart/night_chart.hpp"
#include "chart/night_chart_job.hpp"
#include "chart/nights_chart.hpp"
#include "chart/nights_chart_job.hpp"

namespace {

using orrivane::chart::NightChartJob;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The tool's error stream carries its own messages: Qt's notes and warnings
// (a missing runtime folder, a font fallback) are dropped, its critical
// messages kept.
void KeepCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Draws and writes the chart inside a running application.
QString WriteChart(const NightChartJob& job) {
    QChartView view(new QChart);
    view.setRenderHint(QPainter::Antialiasing);
    orrivane::chart::DrawNightChart(*view.chart(), *job.plan, job.drawn,
                                    orrivane::chart::NightChartTitle(*job.plan, job.drawn));
    if (!orrivane::chart::LayOutAtSize(view, QSize(job.widthPx, job.heightPx))) {
        return QStringLiteral("the chart cannot be drawn at %1x%2 pixels, only at %3x%4 or more")
            .arg(job.widthPx)
            .arg(job.heightPx)
            .arg(view.width())
            .arg(view.height());
    }
    return orrivane::chart::SaveChartFile(view, ToQString(job.path));
}

// Runs `write` inside an application on Qt's offscreen platform, which
// needs no display and never opens a window; true when it gave no reason
// of failure, else false with the reason in *error.
template <typename Write>
bool RunOffscreen(const Write& write, std::string* error) {
    char program[] = "orrivane-calc";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* arguments[] = {program, platformOption, platform, nullptr};
    int argumentCount = 3;
    const QtMessageHandler previousHandler = qInstallMessageHandler(KeepCriticalMessages);
    QApplication application(argumentCount, arguments);
    // A Qt application takes the locale from the environment; the tool's
    // number texts keep the "C" one.
    std::setlocale(LC_NUMERIC, "C");
    const QString reason = write();
    qInstallMessageHandler(previousHandler);
    if (reason.isEmpty()) return true;
    *error = reason.toStdString();
    return false;
}

}  // namespace

extern "C" Q_DECL_EXPORT bool OrrivaneWriteNightChart(const NightChartJob* job, std::string* error) {
    return RunOffscreen([job] { return WriteChart(*job); }, error);
}

extern "C" Q_DECL_EXPORT bool OrrivaneWriteNightsChart(const orrivane::chart::NightsChartJob* job, std::string* error) {
    return RunOffscreen(
        [job] {
            return orrivane::chart::SaveNightsChart(ToQString(job->path), job->widthPx, job->heightPx, *job->settings,
                                                    *job->nights);
        },
        error);
}
