// Fuzzes the calculation run.  The input is split on the unit separator byte
// 0x1F into field texts for Text1, Text2, ... (fields beyond the pieces keep
// their default texts); the clock is fixed and the shipped boundary table is
// loaded once.  A refused run hands back every field exactly as it came in.
// A run that goes through leaves Text1 and Text27 as typed, writes numbers,
// never "nan" or "inf", into every field it normalises or fills, and names a
// constellation or "[invalid coords]".
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/run/calculate.hpp"
#include "fuzz_check.hpp"

namespace {

using orrivane::fuzz::Check;
using namespace orrivane;

constexpr char kFieldSeparator = '\x1f';

FieldTexts FieldsFromInput(std::string_view input) {
    FieldTexts fields = DefaultFieldTexts();
    int field = 1;
    while (field <= kFieldCount && !input.empty()) {
        const std::size_t end = input.find(kFieldSeparator);
        fields[field] = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        ++field;
    }
    return fields;
}

bool HoldsNonFiniteWord(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

void CheckRun(const FieldTexts& typed, const RunOutcome& outcome) {
    if (outcome.Refused()) {
        Check(outcome.fields == typed);
        return;
    }
    const FieldTexts& out = outcome.fields;
    Check(out[kLocationField] == typed[kLocationField]);
    Check(out[kTwilightAltitudeField] == typed[kTwilightAltitudeField]);
    for (int field = kLongitudeField; field <= kDawnField; ++field) Check(!HoldsNonFiniteWord(out[field]));
    Check(!out[kConstellationField].empty());
}

const BoundaryTable& ShippedBoundaries() {
    static const BoundaryTable table = [] {
        BoundaryTable loaded = LoadBoundaryTable(std::string(ORRIVANE_DATA_DIR) + "/Constell.dat");
        Check(loaded.loaded);
        return loaded;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FixedClock clock({2024, 3, 5, 21, 5, 34});
    const FieldTexts typed = FieldsFromInput(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckRun(typed, Calculate(typed, clock, ShippedBoundaries()));
    return 0;
}
