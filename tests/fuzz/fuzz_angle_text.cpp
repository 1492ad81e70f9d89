// Fuzzes the night planner's reading of angle and time texts.  Whatever the
// text, a reading is a finite number or a refusal; and a minus sign before
// a text read without one only turns the reading's sign, or is refused
// beside a hemisphere letter.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "night/angle_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using orrivane::night::AngleFault;
    using orrivane::night::AngleKind;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const AngleKind kind : {AngleKind::kHours, AngleKind::kDegrees, AngleKind::kLatitude, AngleKind::kLongitude}) {
        const orrivane::night::AngleReading reading = orrivane::night::ReadAngleText(text, kind);
        if (reading.fault != AngleFault::kNone) {
            orrivane::fuzz::Check(reading.value == 0.0);
            orrivane::fuzz::Check(!orrivane::night::AngleFaultReason(text, reading.fault, kind, "angle").empty());
            continue;
        }
        orrivane::fuzz::Check(std::isfinite(reading.value));
        if (text.empty() || text.front() < '0' || text.front() > '9') continue;
        const orrivane::night::AngleReading negated = orrivane::night::ReadAngleText("-" + std::string(text), kind);
        orrivane::fuzz::Check(negated.fault == AngleFault::kSignAndHemisphere ||
                              (negated.fault == AngleFault::kNone && negated.value == -reading.value));
    }
    return 0;
}
