// Shared pieces of a night's plan: instants, the sun's and Moon's altitude
// curves, and spans above a level.
#include "night/internal/night_scene.hpp"

#include "night/instant_text.hpp"

#include <algorithm>

#include "numeric/time_units.hpp"

namespace orrivane::night {

NightInstant InstantOf(const NightScene& scene, double jd) {
    // The offset and the repeated-clock flag are both looked up at this one whole second, so they
    // agree with each other, while the instant keeps `jd` unrounded.
    const std::int64_t second = NearestUnixSecond(jd);
    return NightInstant{jd, OffsetEastAt(scene.input.zone, second), LocalClockRepeats(scene.input.zone, second)};
}

NightEvent EventAt(const NightScene& scene, double jd) {
    return NightEvent{EventState::kInstant, InstantOf(scene, jd)};
}

AltitudeFunction SunAltitude(const NightScene& scene) {
    // The returned function holds a reference to `scene`, not a copy: the scene must outlive it
    // and stay in place.
    return [&scene](double jd) {
        const eraASTROM frame = FrameAt(scene.sky, jd);
        return AltitudeDeg(frame, SunCirs(scene.sky, frame, jd).topocentric);
    };
}

AltitudeFunction MoonAltitude(const NightScene& scene) {
    return [&scene](double jd) {
        const eraASTROM frame = FrameAt(scene.sky, jd);
        // The Moon is near enough that its altitude from the site can differ by about a degree
        // from the geocentric one, so the topocentric vector is needed here.
        return AltitudeDeg(frame, MoonCirs(scene.sky, frame, jd).topocentric);
    };
}

// The crossings must be in time order. From 0 to 10, starting above, with a fall at 3 and a rise
// at 7, the result is {0, 3} and {7, 10}.
std::vector<Interval> IntervalsAbove(const std::vector<Crossing>& crossings, bool aboveAtStart, double fromJd,
                                     double toJd) {
    std::vector<Interval> above;
    bool isAbove = aboveAtStart;
    double start = fromJd;
    for (const Crossing& crossing : crossings) {
        // A rise while already above, or a fall while below, changes nothing, so a repeated
        // direction cannot restart or duplicate a span.
        if (crossing.rising && !isAbove) {
            start = crossing.jd;
            isAbove = true;
        } else if (!crossing.rising && isAbove) {
            above.push_back({start, crossing.jd});
            isAbove = false;
        }
    }
    if (isAbove) above.push_back({start, toJd});
    return above;
}

// Walks the gaps with `start` at the end of the last span, so `inside` must be ascending, disjoint
// and within the limits. With {2, 4} and {6, 10} in 0 to 10 it gives {0, 2} and {4, 6}; an empty
// `inside` gives the whole range.
std::vector<Interval> Complement(const std::vector<Interval>& inside, double fromJd, double toJd) {
    std::vector<Interval> outside;
    double start = fromJd;
    for (const Interval& span : inside) {
        if (span.fromJd > start) outside.push_back({start, span.fromJd});
        start = span.toJd;
    }
    if (toJd > start) outside.push_back({start, toJd});
    return outside;
}

std::vector<Interval> Intersection(const std::vector<Interval>& a, const std::vector<Interval>& b) {
    std::vector<Interval> both;
    for (const Interval& x : a) {
        for (const Interval& y : b) {
            const double from = std::max(x.fromJd, y.fromJd);
            const double to = std::min(x.toJd, y.toJd);
            // Spans that only touch are dropped: {0, 3} and {3, 8} share no time.
            if (to > from) both.push_back({from, to});
        }
    }
    return both;
}

double HoursOf(const std::vector<Interval>& spans) {
    double hours = 0.0;
    // Overlapping spans would be counted twice, so they must be disjoint.
    for (const Interval& span : spans) hours += (span.toJd - span.fromJd) * kHoursPerDay;
    return hours;
}

}  // namespace orrivane::night
