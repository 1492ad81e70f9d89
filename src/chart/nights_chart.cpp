// The observability chart of a calendar of nights, painted with QPainter.
#include "chart/nights_chart.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/atomic_save.hpp"
#include "chart/chart_file.hpp"
#include "chart/nights_chart_columns.hpp"
#include "night/instant_text.hpp"
#include "numeric/number_text.hpp"

namespace orrivane::chart {

namespace {

// The sun's bands, day to night: the night chart's states in a light sky,
// so that a month of columns reads as a page, the dark hours its darkest part.
constexpr std::array<QRgb, kSunStateCount> kSunColours{qRgb(255, 255, 255), qRgb(214, 224, 243), qRgb(158, 178, 220),
                                                       qRgb(84, 102, 164), qRgb(44, 54, 104)};
constexpr std::array<const char*, kSunStateCount> kSunNames{"Day", "Civil", "Nautical", "Astronomical", "Night"};
// The Moon above the horizon: a pale veil over the bands, that turns night grey.
constexpr QRgb kMoonVeil = qRgba(225, 228, 240, 125);
// The targets' colours: strong ones, for bars that lie on the day's light
// band as well as on the night's dark one (the night chart's light curve
// colours are made for its dark bands only).
constexpr std::array<QRgb, 6> kTargetColours{qRgb(214, 72, 0),  qRgb(0, 170, 110), qRgb(230, 190, 0),
                                             qRgb(200, 0, 140), qRgb(0, 160, 220), qRgb(150, 90, 40)};
// The fills of the bars, one round of the colours each: solid, then hatched
// two ways and cross-hatched, the band showing between the lines.
constexpr std::array<Qt::BrushStyle, 4> kTargetFills{Qt::SolidPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                                     Qt::DiagCrossPattern};
// The twilight altitude's dusk and dawn: a dark dotted line on a light
// edge, seen on every band.
constexpr QRgb kTwilightLineColour = qRgb(20, 20, 20);
constexpr QRgb kTwilightEdgeColour = qRgb(255, 255, 255);
constexpr double kTwilightLinePx = 1.5;
constexpr double kTwilightEdgePx = 3.5;
constexpr QRgb kFrameColour = qRgb(90, 90, 90);
constexpr QRgb kTextColour = qRgb(20, 20, 20);

constexpr double kMarginPx = 12.0;
constexpr double kAxisLabelPx = 48.0;     // left of the plot: the hour labels
constexpr double kDateLabelPx = 36.0;     // under the plot: the dates
constexpr double kLegendPx = 28.0;        // the legend's first row, under the dates
constexpr double kLegendRowPx = 18.0;     // each further row
constexpr double kLegendBoxShare = 0.8;   // of a line's height, the swatch's side
constexpr double kLegendTextGapPx = 4.0;  // between a swatch and its text
constexpr double kLegendGapPx = 12.0;     // an entry's width beyond its swatch and text
constexpr double kTitlePx = 30.0;
constexpr int kMoonFreeDarker = 190;     // QColor::darker's factor for the Moon-free hours
constexpr double kTargetBarShare = 0.6;  // of a column's width, shared by the targets' bars
constexpr int kMonthChartNights = 62;    // up to this many nights, every date is labelled
constexpr double kHoursPerDay = 24.0;
constexpr double kNoonHour = 12.0;
constexpr double kLongSpanHours = 14.0;  // beyond this, every second hour is labelled
constexpr double kTitlePointSize = 12.0;
constexpr double kLabelPointSize = 9.0;

constexpr std::array<const char*, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "18h": the local clock's hour of hours since the evening's noon.
QString HourLabel(double hours) {
    const int hour = static_cast<int>(std::lround(std::fmod(hours + kNoonHour, kHoursPerDay)));
    return QStringLiteral("%1h").arg(hour % static_cast<int>(kHoursPerDay), 2, 10, QLatin1Char('0'));
}

// Where an hour of the local clock stands on the plot, upward from the evening.
double YOf(const NightsChartFrame& frame, double hours) {
    const double share = (hours - frame.fromHours) / (frame.toHours - frame.fromHours);
    return frame.plot.bottom() - std::clamp(share, 0.0, 1.0) * frame.plot.height();
}

// The rectangle of a span of hours in a column, between x0 and x1.
QRectF SpanRect(const NightsChartFrame& frame, double x0, double x1, double fromHours, double toHours) {
    return QRectF(QPointF(x0, YOf(frame, toHours)), QPointF(x1, YOf(frame, fromHours)));
}

void PaintColumn(QPainter& painter, const NightsChartFrame& frame, const NightsChartColumn& column, double x0,
                 double x1) {
    for (const SunBand& band : column.sun) {
        painter.fillRect(SpanRect(frame, x0, x1, band.fromHours, band.toHours),
                         QColor(kSunColours[static_cast<std::size_t>(band.state)]));
    }
    for (const ClockSpan& span : column.moonUp) {
        painter.fillRect(SpanRect(frame, x0, x1, span.fromHours, span.toHours), QColor::fromRgba(kMoonVeil));
    }
    // The twilight altitude, over the bands and under the bars.
    for (const double hours : column.twilight) {
        const QLineF line(x0, YOf(frame, hours), x1, YOf(frame, hours));
        painter.setPen(QPen(QColor(kTwilightEdgeColour), kTwilightEdgePx));
        painter.drawLine(line);
        painter.setPen(QPen(QColor(kTwilightLineColour), kTwilightLinePx, Qt::DotLine));
        painter.drawLine(line);
    }
    const std::size_t targets = column.targets.size();
    if (targets == 0) return;
    const double width = (x1 - x0) * kTargetBarShare / static_cast<double>(targets);
    const double start = x0 + (x1 - x0) * (1.0 - kTargetBarShare) / 2.0;
    for (std::size_t t = 0; t < targets; ++t) {
        const double left = start + width * static_cast<double>(t);
        for (const ClockSpan& span : column.targets[t]) {
            painter.fillRect(SpanRect(frame, left, left + width, span.fromHours, span.toHours), TargetBrush(t));
        }
    }
    // One target: its Moon-free dark hours in a darker tone of its colour.
    if (targets == 1) {
        for (const ClockSpan& span : column.moonFree[0]) {
            painter.fillRect(SpanRect(frame, start, start + width, span.fromHours, span.toHours),
                             QColor(TargetColour(0)).darker(kMoonFreeDarker));
        }
    }
}

void PaintHourAxis(QPainter& painter, const NightsChartFrame& frame) {
    const double step = frame.toHours - frame.fromHours > kLongSpanHours ? 2.0 : 1.0;
    const QFontMetricsF metrics(painter.font());
    for (double hours = std::ceil(frame.fromHours / step) * step; hours <= frame.toHours + 1e-9; hours += step) {
        const double y = YOf(frame, hours);
        painter.setPen(QPen(QColor(255, 255, 255, 60), 0.0));
        painter.drawLine(QPointF(frame.plot.left(), y), QPointF(frame.plot.right(), y));
        painter.setPen(QColor(kTextColour));
        const QString label = HourLabel(hours);
        painter.drawText(
            QPointF(frame.plot.left() - metrics.horizontalAdvance(label) - 6.0, y + metrics.ascent() / 3.0), label);
    }
}

void PaintDateAxis(QPainter& painter, const NightsChartFrame& frame, const std::vector<NightsChartColumn>& columns) {
    const QFontMetricsF metrics(painter.font());
    const double columnWidth = frame.plot.width() / static_cast<double>(std::max<std::size_t>(1, columns.size()));
    const bool everyDate = columns.size() <= static_cast<std::size_t>(kMonthChartNights);
    double lastRight = -1e9;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const night::NightDate& date = columns[i].date;
        const bool monthStart = date.day == 1 || i == 0;
        if (!everyDate && !monthStart) continue;
        const QString label = everyDate ? QString::number(date.day)
                                        : QStringLiteral("%1 %2")
                                              .arg(QLatin1String(kMonthNames[static_cast<std::size_t>(date.month - 1)]))
                                              .arg(date.year);
        const double x = frame.plot.left() + columnWidth * (static_cast<double>(i) + 0.5);
        const double left = x - metrics.horizontalAdvance(label) / 2.0;
        if (left < lastRight + 4.0) continue;
        painter.setPen(QColor(kTextColour));
        painter.drawText(QPointF(left, frame.plot.bottom() + metrics.height()), label);
        lastRight = left + metrics.horizontalAdvance(label);
        if (!everyDate) {
            painter.setPen(QPen(QColor(kFrameColour), 0.0));
            const double edge = frame.plot.left() + columnWidth * static_cast<double>(i);
            painter.drawLine(QPointF(edge, frame.plot.bottom()), QPointF(edge, frame.plot.bottom() + 4.0));
        }
    }
    painter.setPen(QColor(kTextColour));
    const QString caption = QStringLiteral("evening date; local time from the evening (bottom) to the morning (top)");
    painter.drawText(QPointF(frame.plot.left(), frame.plot.bottom() + 2.0 * metrics.height() + 2.0), caption);
}

// A translucent colour as it shows over the night band.
QColor OverNight(QRgb veil) {
    const QColor night(kSunColours.back());
    const QColor over = QColor::fromRgba(veil);
    const double alpha = over.alphaF();
    const auto mix = [alpha](int top, int bottom) {
        return static_cast<int>(std::lround(alpha * top + (1.0 - alpha) * bottom));
    };
    return QColor(mix(over.red(), night.red()), mix(over.green(), night.green()), mix(over.blue(), night.blue()));
}

// One entry of the legend: a swatch of its fill and its text.
struct LegendItem {
    QBrush fill;
    QString text;
};

// The legend's entries: the sun's bands, the Moon's veil, each target's
// bars and, with one target, its Moon-free hours.
std::vector<LegendItem> LegendItems(const night::CalendarSettings& settings) {
    std::vector<LegendItem> items;
    for (int s = 0; s < kSunStateCount; ++s)
        items.push_back({QColor(kSunColours[static_cast<std::size_t>(s)]), kSunNames[static_cast<std::size_t>(s)]});
    items.push_back({OverNight(kMoonVeil), QStringLiteral("Moon up (over night)")});
    items.push_back({QBrush(QColor(kTwilightLineColour), Qt::Dense6Pattern),
                     QStringLiteral("sun at %1°, the dark hours' edge")
                         .arg(QString::fromStdString(PlainNumberText(settings.twilightAltitudeDeg)))
                         .replace(QLatin1Char('-'), QChar(0x2212))});
    const QString limit = QString::fromStdString(PlainNumberText(settings.minAltitudeDeg)) + QStringLiteral("°");
    for (std::size_t t = 0; t < settings.targetNames.size(); ++t) {
        items.push_back(
            {TargetBrush(t), QString::fromStdString(settings.targetNames[t]) + QStringLiteral(" above ") + limit});
    }
    if (settings.targetNames.size() == 1) {
        items.push_back({QColor(TargetColour(0)).darker(kMoonFreeDarker), QStringLiteral("of it, dark and Moon-free")});
    }
    return items;
}

// The width in pixels an entry takes in its row, the gap after it included.
double LegendItemWidth(const QFontMetricsF& metrics, const LegendItem& item) {
    return metrics.height() * kLegendBoxShare + kLegendGapPx + metrics.horizontalAdvance(item.text);
}

// The rows the legend's entries fill, each row at most `width` pixels wide
// (an entry wider than a row has a row of its own).
int LegendRows(const QFontMetricsF& metrics, const std::vector<LegendItem>& items, double width) {
    int rows = 1;
    double x = 0.0;
    for (const LegendItem& item : items) {
        const double itemWidth = LegendItemWidth(metrics, item);
        if (x > 0.0 && x + itemWidth > width) {
            ++rows;
            x = 0.0;
        }
        x += itemWidth;
    }
    return rows;
}

// Paints the legend's entries in rows from the top left of `area`, as
// LegendRows lays them out.
void PaintLegend(QPainter& painter, const QRectF& area, const std::vector<LegendItem>& items) {
    const QFontMetricsF metrics(painter.font());
    const double box = metrics.height() * kLegendBoxShare;
    double x = area.left();
    double y = area.top();
    for (const LegendItem& item : items) {
        const double itemWidth = LegendItemWidth(metrics, item);
        if (x > area.left() && x + itemWidth > area.right()) {
            x = area.left();
            y += kLegendRowPx;
        }
        painter.fillRect(QRectF(x, y, box, box), item.fill);
        painter.setPen(QPen(QColor(kFrameColour), 0.0));
        painter.drawRect(QRectF(x, y, box, box));
        painter.setPen(QColor(kTextColour));
        painter.drawText(QPointF(x + box + kLegendTextGapPx, y + box * 0.9), item.text);
        x += itemWidth;
    }
}

bool WritePng(int widthPx, int heightPx, const night::CalendarSettings& settings,
              const std::vector<night::CalendarNight>& nights, QIODevice& device) {
    QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintNightsChart(painter, QRectF(0, 0, widthPx, heightPx), settings, nights);
    painter.end();
    return image.save(&device, "PNG");
}

// An SVG drawing's pixels are CSS pixels, 96 to the inch.
constexpr int kScreenDotsPerInch = 96;

bool WriteSvg(int widthPx, int heightPx, const night::CalendarSettings& settings,
              const std::vector<night::CalendarNight>& nights, QIODevice& device) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(widthPx, heightPx));
    svg.setResolution(kScreenDotsPerInch);
    svg.setViewBox(QRect(0, 0, widthPx, heightPx));
    svg.setTitle(NightsChartTitle(settings));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintNightsChart(painter, QRectF(0, 0, widthPx, heightPx), settings, nights);
    return painter.end();
}

}  // namespace

unsigned TargetColour(std::size_t index) { return kTargetColours[index % kTargetColours.size()]; }

QBrush TargetBrush(std::size_t index) {
    const std::size_t round = (index / kTargetColours.size()) % kTargetFills.size();
    return QBrush(QColor(TargetColour(index)), kTargetFills[round]);
}

std::optional<int> NightsChartColumnAt(const NightsChartFrame& frame, const QPointF& point) {
    if (frame.columns <= 0 || !frame.plot.contains(point)) return std::nullopt;
    const double share = (point.x() - frame.plot.left()) / frame.plot.width();
    // The plot's right edge belongs to the last column.
    return std::min(static_cast<int>(share * frame.columns), frame.columns - 1);
}

QString NightsChartTitle(const night::CalendarSettings& settings) {
    QString title =
        settings.site.name.empty() ? QString() : QString::fromStdString(settings.site.name) + QStringLiteral(" — ");
    title += QStringLiteral("nights of %1 to %2")
                 .arg(QString::fromStdString(night::DateText(settings.first)),
                      QString::fromStdString(night::DateText(settings.last)));
    title += QStringLiteral(" — %1").arg(QString::fromStdString(settings.site.timeZone));
    return title;
}

NightsChartFrame PaintNightsChart(QPainter& painter, const QRectF& area, const night::CalendarSettings& settings,
                                  const std::vector<night::CalendarNight>& nights) {
    std::vector<NightsChartColumn> columns;
    columns.reserve(nights.size());
    for (const night::CalendarNight& night : nights) columns.push_back(NightsChartColumnOf(night));
    const ClockSpan shown = ShownClockHours(nights);

    QFont font = painter.font();
    font.setPointSizeF(kTitlePointSize);
    painter.setFont(font);
    painter.setPen(QColor(kTextColour));
    painter.drawText(QRectF(area.left(), area.top() + kMarginPx / 2.0, area.width(), kTitlePx), Qt::AlignHCenter,
                     NightsChartTitle(settings));
    font.setPointSizeF(kLabelPointSize);
    painter.setFont(font);

    const std::vector<LegendItem> legend = LegendItems(settings);
    const double plotLeft = area.left() + kMarginPx + kAxisLabelPx;
    const int legendRows = LegendRows(QFontMetricsF(font), legend, area.right() - kMarginPx - plotLeft);
    const double legendPx = kLegendPx + kLegendRowPx * (legendRows - 1);
    NightsChartFrame frame;
    frame.plot = QRectF(QPointF(plotLeft, area.top() + kMarginPx + kTitlePx),
                        QPointF(area.right() - kMarginPx, area.bottom() - kMarginPx - kDateLabelPx - legendPx));
    frame.columns = static_cast<int>(columns.size());
    frame.fromHours = shown.fromHours;
    frame.toHours = shown.toHours;

    painter.save();
    painter.setClipRect(frame.plot);
    const double columnWidth = frame.plot.width() / static_cast<double>(std::max<std::size_t>(1, columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const double x0 = frame.plot.left() + columnWidth * static_cast<double>(i);
        PaintColumn(painter, frame, columns[i], x0, x0 + columnWidth);
    }
    painter.restore();
    PaintHourAxis(painter, frame);
    painter.setPen(QPen(QColor(kFrameColour), 1.0));
    painter.drawRect(frame.plot);
    PaintDateAxis(painter, frame, columns);
    PaintLegend(painter,
                QRectF(QPointF(frame.plot.left(), area.bottom() - kMarginPx - legendPx + 6.0),
                       QPointF(area.right() - kMarginPx, area.bottom() - kMarginPx)),
                legend);
    return frame;
}

QString SaveNightsChart(const QString& path, int widthPx, int heightPx, const night::CalendarSettings& settings,
                        const std::vector<night::CalendarNight>& nights) {
    if (!IsChartFileName(path)) return QStringLiteral("the file name must end in .png or .svg");
    const bool png = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    return SaveAtomically(path, [&](QIODevice& device) {
        return png ? WritePng(widthPx, heightPx, settings, nights, device)
                   : WriteSvg(widthPx, heightPx, settings, nights, device);
    });
}

}  // namespace orrivane::chart
