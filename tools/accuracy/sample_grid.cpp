#include "sample_grid.hpp"

#include <cmath>
#include <random>

#include <erfa.h>
#include <erfam.h>

#include "numeric/int16.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

constexpr double kTwilightAltitudes[] = {-6.0, -12.0, -18.0};
constexpr double kSiteLatitudeLimit = 65.0;  // degrees: where observers are; polar nights only end windows
constexpr double kTenthsPerSecond = 10.0;

// Uniform value from 0 up to 1, from the top 53 bits of one draw.
double UnitDraw(std::mt19937_64& generator) { return std::ldexp(static_cast<double>(generator() >> 11), -53); }

// Uniform value from low up to high.
double Draw(std::mt19937_64& generator, double low, double high) { return low + (high - low) * UnitDraw(generator); }

// Julian Date, days, of January 1, 0h, of a year (Gregorian).
double JanuaryFirst(double year) {
    double jd0 = 0;
    double jd1 = 0;
    eraCal2jd(static_cast<int>(year), 1, 1, &jd0, &jd1);
    return jd0 + jd1;
}

// A UT instant drawn evenly between firstYear and the end of lastYear, its
// seconds to a tenth.
UtInstant DrawInstant(std::mt19937_64& generator, const GridSettings& settings) {
    const double jd = Draw(generator, JanuaryFirst(settings.firstYear), JanuaryFirst(settings.lastYear + 1));
    int year = 0;
    int month = 0;
    int day = 0;
    double dayFraction = 0;
    eraJd2cal(jd, 0.0, &year, &month, &day, &dayFraction);
    const double hours = dayFraction * kHoursPerDay;
    const double hour = std::floor(hours);
    const double minute = std::floor((hours - hour) * kSecondsPerMinute);
    const double second =
        std::floor(((hours - hour) * kSecondsPerMinute - minute) * kSecondsPerMinute * kTenthsPerSecond) /
        kTenthsPerSecond;
    return {CheckedInt16(year, "year"),    CheckedInt16(month, "month"),      CheckedInt16(day, "day"),
            TruncateToInt16(hour, "hour"), TruncateToInt16(minute, "minute"), static_cast<float>(second)};
}

}  // namespace

double YearOf(const UtInstant& ut) {
    constexpr double kMonthsPerYear = 12.0;
    constexpr double kDaysPerMonth = 31.0;
    return ut.year + (ut.month - 1 + (ut.day - 1) / kDaysPerMonth) / kMonthsPerYear;
}

std::vector<GridSample> MakeGrid(const GridSettings& settings) {
    std::mt19937_64 generator(settings.seed);
    std::vector<GridSample> grid;
    grid.reserve(static_cast<std::size_t>(settings.samples));
    for (int i = 0; i < settings.samples; ++i) {
        GridSample s{};
        s.ut = DrawInstant(generator, settings);
        s.longitudeDegWest = Draw(generator, -180.0, 180.0);
        s.latitudeDeg = Draw(generator, -kSiteLatitudeLimit, kSiteLatitudeLimit);
        s.zone = RoundHalfEvenToInt16(s.longitudeDegWest / kDegreesPerHour, "zone");
        s.raRad = Draw(generator, 0.0, ERFA_D2PI);
        s.decRad = std::asin(Draw(generator, -1.0, 1.0));
        s.aboveEpoch = Draw(generator, settings.firstYear, settings.lastYear);
        s.newEpoch = Draw(generator, settings.firstYear, settings.lastYear);
        s.twilightAltitude = kTwilightAltitudes[generator() % std::size(kTwilightAltitudes)];
        grid.push_back(s);
    }
    return grid;
}

}  // namespace orrivane::accuracy
