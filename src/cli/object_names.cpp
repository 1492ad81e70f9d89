#include "cli/object_names.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "catalogue/object_lookup.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane {

namespace {

constexpr double kMonthsPerYear = 12.0;
constexpr double kDaysPerYear = 365.25;
constexpr double kDateDigitsScale = 100.0;  // YYYY.MMDD: two digits of month, then two of day

std::string QuotedNames(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty()) list += ", ";
        list += QuotedText(name);
    }
    return list;
}

}  // namespace

const catalogue::CatalogueObject& LookUpTarget(const catalogue::Catalogue& catalogue, const std::string& typed) {
    const catalogue::ObjectMatch match = catalogue::LookUpObject(catalogue, typed);
    if (match.resolved) return *match.objects.front();
    if (!match.objects.empty()) {
        std::vector<std::string> names;
        for (const catalogue::CatalogueObject* object : match.objects) {
            if (names.size() == catalogue::kOfferedNameCount) break;
            names.push_back(object->names.front());
        }
        throw ObjectLookupError("the object name " + QuotedText(typed) + " fits " +
                                std::to_string(match.objects.size()) + " objects: " + QuotedNames(names));
    }
    std::string message = "no object " + QuotedText(typed) + " in the catalogue";
    if (!match.nearestNames.empty()) message += "; the nearest names: " + QuotedNames(match.nearestNames);
    throw ObjectLookupError(message);
}

namespace {

// The Julian year at the start of a day of the calendar, close enough to
// carry a star along its proper motion.
double JulianYearOfDay(double year, double month, double day) {
    return year + std::max(month - 1.0, 0.0) / kMonthsPerYear + std::max(day - 1.0, 0.0) / kDaysPerYear;
}

}  // namespace

double JulianYearOfDateText(const std::string& dateText, double fallbackYear) {
    double packed = 0.0;
    const char* begin = dateText.data();
    while (begin != dateText.data() + dateText.size() && *begin == ' ') ++begin;
    const auto [end, error] = std::from_chars(begin, dateText.data() + dateText.size(), packed);
    if (error != std::errc() || packed < 1.0) return fallbackYear;
    const double year = std::floor(packed);
    const double monthDay = (packed - year) * kDateDigitsScale;
    const double month = std::floor(monthDay + 1e-6);
    const double day = std::floor((monthDay - month) * kDateDigitsScale + 1e-6);
    return JulianYearOfDay(year, month, day);
}

double ClockJulianYear(const Clock& clock) {
    const ClockReading now = clock.Now();
    return JulianYearOfDay(now.year, now.month, now.day);
}

}  // namespace orrivane
