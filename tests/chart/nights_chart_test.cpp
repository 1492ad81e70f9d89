// The observability chart of a calendar: its columns put the sun's bands,
// the Moon and the targets where the planner puts them, on the local clock
// with a step at a clock change; painted offscreen, its pixels show them.
#include <gtest/gtest.h>

#include <algorithm>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "chart/nights_chart.hpp"
#include "chart/nights_chart_columns.hpp"
#include "night/instant_text.hpp"
#include "night/night_calendar.hpp"

namespace orrivane::chart {
namespace {

using night::CalendarNight;
using night::EventState;

night::NightRequest Palomar() {
    night::NightRequest request;
    request.siteName = "Palomar";
    request.longitude = "116.5154";
    request.latitude = "33.2123";
    request.tzName = "America/Los_Angeles";
    request.twilight = "-18";
    request.targets.push_back({"M42", "5.3517", "-5.2328", "2000"});
    return request;
}

const std::vector<CalendarNight>& March2024() {
    static const std::vector<CalendarNight> nights =
        night::AllNights(night::NightCalendar(Palomar(), {2024, 3, 1}, {2024, 3, 31}));
    return nights;
}

// The bands abut from the span's start to its end, and each boundary is
// one of the sun's events on the local clock.
TEST(NightsChartColumns, SunBandsRunBetweenTheSunsEvents) {
    for (const CalendarNight& night : March2024()) {
        const NightsChartColumn column = NightsChartColumnOf(night);
        const night::SunEvents& sun = night.plan.sun;
        const auto at = [&](const night::NightEvent& event) {
            return ClockHoursSinceEveningNoon(night.plan.night.date, event.when);
        };
        ASSERT_EQ(column.sun.size(), 9u);
        const std::vector<double> events{at(sun.sunset),           at(sun.civilDusk),        at(sun.nauticalDusk),
                                         at(sun.astronomicalDusk), at(sun.astronomicalDawn), at(sun.nauticalDawn),
                                         at(sun.civilDawn),        at(sun.sunrise)};
        const std::vector<SunState> states{SunState::kDay,          SunState::kCivil, SunState::kNautical,
                                           SunState::kAstronomical, SunState::kNight, SunState::kAstronomical,
                                           SunState::kNautical,     SunState::kCivil, SunState::kDay};
        for (std::size_t i = 0; i < column.sun.size(); ++i) {
            EXPECT_EQ(column.sun[i].state, states[i]) << i;
            if (i > 0) {
                EXPECT_EQ(column.sun[i].fromHours, column.sun[i - 1].toHours);
            }
            if (i < events.size()) {
                EXPECT_DOUBLE_EQ(column.sun[i].toHours, events[i]) << i;
            }
        }
        ASSERT_EQ(column.targets.size(), 1u);
        ASSERT_EQ(column.targets[0].size(), night.aboveLimit[0].size());
    }
}

// The twilight altitude asked for, -10 here, marks the dark hours' dusk and
// dawn, between the nautical and the astronomical ones; a polar day has none.
TEST(NightsChartColumns, TheTwilightAltitudeMarksTheDarkHours) {
    night::NightRequest request = Palomar();
    request.twilight = "-10";
    const CalendarNight night = night::AllNights(night::NightCalendar(request, {2024, 3, 5}, {2024, 3, 5}))[0];
    const NightsChartColumn column = NightsChartColumnOf(night);
    const auto at = [&](const night::NightEvent& event) {
        return ClockHoursSinceEveningNoon(night.plan.night.date, event.when);
    };
    ASSERT_EQ(column.twilight.size(), 2u);
    EXPECT_DOUBLE_EQ(column.twilight[0], at(night.plan.sun.twilightDusk));
    EXPECT_DOUBLE_EQ(column.twilight[1], at(night.plan.sun.twilightDawn));
    EXPECT_GT(column.twilight[0], at(night.plan.sun.civilDusk));
    EXPECT_LT(column.twilight[0], at(night.plan.sun.astronomicalDusk));
    EXPECT_NEAR(column.twilight[1] - column.twilight[0], night.darkHours, 1.0 / 3600.0);  // clock to the second
    request.latitude = "69.3858";
    request.longitude = "-18.5718";
    request.tzName = "Europe/Oslo";
    const CalendarNight polar = night::AllNights(night::NightCalendar(request, {2024, 6, 21}, {2024, 6, 21}))[0];
    EXPECT_TRUE(NightsChartColumnOf(polar).twilight.empty());
}

// Los Angeles went to daylight time on the morning of 10 March 2024: the
// next evening's sunset stands an hour later on the clock, a step between
// two columns that each run unbroken.
TEST(NightsChartColumns, TheClockChangeIsAStep) {
    const NightsChartColumn before = NightsChartColumnOf(March2024()[8]);
    const NightsChartColumn after = NightsChartColumnOf(March2024()[9]);
    ASSERT_EQ(before.date, (night::NightDate{2024, 3, 9}));
    const double step = after.sun[1].fromHours - before.sun[1].fromHours;
    EXPECT_NEAR(step, 1.0, 0.02);
    const double nightLength = before.sun[4].toHours - before.sun[4].fromHours;
    // The night of the change: its dark hours are an hour shorter in real
    // time than on the clock, drawn without a gap.
    EXPECT_NEAR(nightLength, March2024()[8].darkHours + 1.0, 0.1);
}

// Hours of the night band that the Moon's veil covers.
double MoonUpInTheNight(const NightsChartColumn& column) {
    const SunBand& night = column.sun[4];
    double hours = 0.0;
    for (const ClockSpan& up : column.moonUp)
        hours += std::max(0.0, std::min(up.toHours, night.toHours) - std::max(up.fromHours, night.fromHours));
    return hours;
}

// The Moon's veil runs from each rise to the next set: the full Moon of
// 25 March 2024 is up through the whole dark night, the new Moon of 10
// March through none of it, and the veil's edges are the Moon's events.
TEST(NightsChartColumns, TheMoonsVeilRunsFromItsRisesToItsSets) {
    const NightsChartColumn full = NightsChartColumnOf(March2024()[24]);
    const NightsChartColumn fresh = NightsChartColumnOf(March2024()[9]);
    ASSERT_EQ(full.sun[4].state, SunState::kNight);
    ASSERT_EQ(fresh.sun[4].state, SunState::kNight);
    EXPECT_DOUBLE_EQ(MoonUpInTheNight(full), full.sun[4].toHours - full.sun[4].fromHours);
    EXPECT_EQ(MoonUpInTheNight(fresh), 0.0);
    for (const CalendarNight& night : March2024()) {
        const NightsChartColumn column = NightsChartColumnOf(night);
        for (const ClockSpan& up : column.moonUp) {
            const auto isEvent = [&](double hours, night::MoonEventKind kind) {
                return std::ranges::any_of(night.plan.moon.events, [&](const night::MoonEvent& event) {
                    return event.kind == kind && ClockHoursSinceEveningNoon(night.plan.night.date, event.when) == hours;
                });
            };
            EXPECT_TRUE(up.fromHours == column.sun.front().fromHours ||
                        isEvent(up.fromHours, night::MoonEventKind::kRise))
                << night::DateText(column.date);
            EXPECT_TRUE(up.toHours == column.sun.back().toHours || isEvent(up.toHours, night::MoonEventKind::kSet))
                << night::DateText(column.date);
        }
    }
}

// Polar day at latitude 69: one band of day through the whole span.
TEST(NightsChartColumns, APolarDayIsOneBand) {
    night::NightRequest request = Palomar();
    request.latitude = "69.3858";
    request.longitude = "-18.5718";
    request.tzName = "Europe/Oslo";
    const std::vector<CalendarNight> nights =
        night::AllNights(night::NightCalendar(request, {2024, 6, 21}, {2024, 6, 21}));
    const NightsChartColumn column = NightsChartColumnOf(nights[0]);
    ASSERT_EQ(column.sun.size(), 1u);
    EXPECT_EQ(column.sun[0].state, SunState::kDay);
    EXPECT_EQ(nights[0].plan.sun.sunset.state, EventState::kAlwaysAbove);
    EXPECT_EQ(ShownClockHours(nights).fromHours, 0.0);
    EXPECT_EQ(ShownClockHours(nights).toHours, 24.0);
}

// The pixel at a night's column and a local clock hour.
QRgb PixelAt(const QImage& image, const NightsChartFrame& frame, std::size_t column, double hours) {
    const double width = frame.plot.width() / frame.columns;
    const double x = frame.plot.left() + width * (static_cast<double>(column) + 0.5);
    const double y =
        frame.plot.bottom() - (hours - frame.fromHours) / (frame.toHours - frame.fromHours) * frame.plot.height();
    return image.pixel(static_cast<int>(x), static_cast<int>(y));
}

// Painted, the chart shows night where the sun is below -18 degrees and the
// Moon down, and the target's colour where it is above the limit.
TEST(NightsChart, PixelsShowTheBandsWhereThePlannerPutsThem) {
    const std::vector<CalendarNight>& nights = March2024();
    const night::NightCalendar calendar(Palomar(), {2024, 3, 1}, {2024, 3, 31});
    QImage image(1200, 700, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const NightsChartFrame frame = PaintNightsChart(painter, QRectF(0, 0, 1200, 700), calendar.Settings(), nights);
    painter.end();
    ASSERT_EQ(frame.columns, 31);
    // 2024-03-09, new Moon: dark from astronomical dusk to dawn.
    const CalendarNight& dark = nights[8];
    ASSERT_TRUE(dark.plan.moon.illuminationAtTime.fraction < 0.02);
    const NightsChartColumn column = NightsChartColumnOf(dark);
    const SunBand& night = column.sun[4];
    ASSERT_EQ(night.state, SunState::kNight);
    const double target = column.targets[0].front().toHours;  // M42 sinks below 30 deg in the evening
    const double late = 0.5 * (std::max(night.fromHours, target) + night.toHours);
    EXPECT_EQ(PixelAt(image, frame, 8, late), qRgb(44, 54, 104));
    // Above the limit before darkness in the target's colour; Moon-free in
    // the dark in its darker tone.
    const double above = column.targets[0].front().fromHours;
    ASSERT_LT(std::max(above, frame.fromHours) + 0.1, night.fromHours);
    EXPECT_EQ(PixelAt(image, frame, 8, 0.5 * (std::max(above, frame.fromHours) + column.sun[1].fromHours)),
              TargetColour(0));
    ASSERT_EQ(column.moonFree[0].size(), 1u);
    EXPECT_EQ(PixelAt(image, frame, 8, target - 0.25), QColor(TargetColour(0)).darker(190).rgb());
}

// Past the six colours the bars are hatched: no two of 24 targets share
// both colour and fill.
TEST(NightsChart, TwentyFourTargetsAreEachToldApart) {
    constexpr std::size_t kTargets = 24;
    for (std::size_t i = 0; i < kTargets; ++i) {
        for (std::size_t j = i + 1; j < kTargets; ++j) {
            const QBrush a = TargetBrush(i);
            const QBrush b = TargetBrush(j);
            EXPECT_FALSE(a.color() == b.color() && a.style() == b.style()) << i << " and " << j;
        }
    }
    EXPECT_EQ(TargetBrush(0).style(), Qt::SolidPattern);
}

// A point of the plot finds its night's column, the plot's edges included;
// a point beside the plot, over the axes' labels, finds none.
TEST(NightsChart, APointFindsTheColumnUnderIt) {
    NightsChartFrame frame;
    frame.plot = QRectF(100.0, 50.0, 310.0, 400.0);  // 31 columns of 10 px
    frame.columns = 31;
    const struct {
        QPointF point;
        std::optional<int> column;
    } cases[] = {
        {{100.0, 50.0}, 0},
        {{109.9, 250.0}, 0},
        {{110.0, 250.0}, 1},
        {{255.0, 450.0}, 15},
        {{410.0, 250.0}, 30},
        {{99.9, 250.0}, std::nullopt},
        {{410.1, 250.0}, std::nullopt},
        {{255.0, 450.1}, std::nullopt},
        {{255.0, 20.0}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NightsChartColumnAt(frame, c.point), c.column) << c.point.x() << ", " << c.point.y();
    }
    EXPECT_EQ(NightsChartColumnAt(NightsChartFrame{}, QPointF(0.0, 0.0)), std::nullopt);
}

}  // namespace
}  // namespace orrivane::chart

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
