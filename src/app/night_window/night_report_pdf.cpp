#include "app/night_window/night_report_pdf.hpp"

#include <algorithm>

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include "app/form_style.hpp"
#include "chart/atomic_save.hpp"
#include "chart/chart_file.hpp"
#include "chart/night_chart.hpp"

namespace orrivane {

namespace {

// The page: A4 landscape, 10 mm margins, drawn at 300 dots per inch.
constexpr int kDotsPerInch = 300;
constexpr double kMarginMm = 10.0;
// The chart is drawn at this size in pixels, then scaled into its place.
constexpr QSize kChartPixels(1500, 880);
// Shares of the page: the chart's width and height; the events column takes
// the rest of the width beside it, the list the rest of the height below.
constexpr double kChartWidthShare = 0.68;
constexpr double kChartHeightShare = 0.62;
constexpr double kGapShare = 0.015;
constexpr double kTextPoints = 7.5;
constexpr double kHeadingPoints = 9.0;
constexpr double kLineSpacing = 1.35;

// Lines of text from a top-left corner, one row of columns each; the
// columns start at the given fractions of the width.  Gives the y below the
// last line drawn; stops (giving false in *fitted) where the rect ends.
struct TextBlock {
    QPainter& painter;
    QRectF area;
    double y = 0.0;

    double lineHeight() const { return QFontMetricsF(painter.font(), painter.device()).height() * kLineSpacing; }

    bool room() const { return y + lineHeight() <= area.bottom(); }

    void line(const std::vector<QString>& cells, const std::vector<double>& starts) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const double left = area.left() + starts[i] * area.width();
            const double right = i + 1 < starts.size() ? area.left() + starts[i + 1] * area.width() : area.right();
            const QRectF cell(left, y, right - left, lineHeight());
            painter.drawText(
                cell, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(painter.font(), painter.device()).elidedText(cells[i], Qt::ElideRight, cell.width()));
        }
        y += lineHeight();
    }
};

void SetFont(QPainter& painter, double points, bool bold) {
    QFont font = painter.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
}

void DrawChart(QPainter& painter, const NightReport& report, const QRectF& place) {
    QChartView view(new QChart);
    view.setRenderHint(QPainter::Antialiasing);
    chart::DrawNightChart(*view.chart(), *report.plan, report.drawn,
                          chart::NightChartTitle(*report.plan, report.drawn));
    chart::LayOutAtSize(view, kChartPixels);
    view.render(&painter, place, QRect(QPoint(0, 0), kChartPixels));
}

void DrawEvents(QPainter& painter, const NightReport& report, const QRectF& place) {
    TextBlock block{painter, place, place.top()};
    SetFont(painter, kHeadingPoints, true);
    block.line({QStringLiteral("Events — %1").arg(ToQString(report.eventsOf))}, {0.0});
    SetFont(painter, kTextPoints, false);
    for (const EventRow& row : report.events) {
        if (!block.room()) break;
        block.line({ToQString(row.event), ToQString(row.value)}, {0.0, 0.55});
    }
}

void DrawList(QPainter& painter, const NightReport& report, const QRectF& place) {
    // Name, type, magnitude, rise, transit, set, dark hours, Moon-free
    // hours, Moon separation, best, air mass.
    const std::vector<double> starts{0.0, 0.22, 0.28, 0.33, 0.40, 0.52, 0.59, 0.66, 0.75, 0.83, 0.90};
    TextBlock block{painter, place, place.top()};
    SetFont(painter, kHeadingPoints, true);
    std::vector<QString> titles;
    for (const ListColumn column : kListColumns) titles.push_back(QString::fromLatin1(ListColumnTitle(column)));
    block.line(titles, starts);
    SetFont(painter, kTextPoints, false);
    std::size_t drawn = 0;
    for (const std::vector<ListCell>& row : report.listRows) {
        // The last line left says how many rows did not fit.
        const bool last = block.y + 2.0 * block.lineHeight() > place.bottom();
        if (last && drawn + 1 < report.listRows.size()) break;
        std::vector<QString> cells;
        for (const ListCell& cell : row) cells.push_back(ToQString(cell.text));
        block.line(cells, starts);
        ++drawn;
    }
    if (drawn < report.listRows.size()) {
        block.line({QStringLiteral("… and %1 more checked targets").arg(report.listRows.size() - drawn)}, {0.0});
    }
}

// Draws the page on a PDF writer over device.
bool WritePdf(QIODevice& device, const NightReport& report) {
    QPdfWriter pdf(&device);
    pdf.setResolution(kDotsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    pdf.setTitle(chart::NightChartTitle(*report.plan, report.drawn));
    pdf.setCreator(QStringLiteral("Orrivane"));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    const QRectF page(0.0, 0.0, pdf.width(), pdf.height());
    const double gap = kGapShare * page.width();
    const QRectF chartPlace(page.left(), page.top(), kChartWidthShare * page.width(),
                            kChartHeightShare * page.height());
    DrawChart(painter, report, chartPlace);
    DrawEvents(
        painter, report,
        QRectF(chartPlace.right() + gap, page.top(), page.right() - chartPlace.right() - gap, chartPlace.height()));
    DrawList(painter, report,
             QRectF(page.left(), chartPlace.bottom() + gap, page.width(), page.bottom() - chartPlace.bottom() - gap));
    return painter.end();
}

}  // namespace

QString WriteNightReport(const QString& path, const NightReport& report) {
    return chart::SaveAtomically(path, [&report](QIODevice& device) { return WritePdf(device, report); });
}

}  // namespace orrivane
