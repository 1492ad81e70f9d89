// Fuzzes the reading of the settings file and what saving writes back.  Any
// file either reads as five texts or as nothing; five texts saved and read
// again come back unchanged, double quotes written as apostrophes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/settings_file.hpp"
#include "fuzz_check.hpp"
#include "fuzz_input_file.hpp"

namespace {

using orrivane::fuzz::Check;
using namespace orrivane;

std::string QuotesAsApostrophes(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

bool SameTexts(const Settings& a, const Settings& b) {
    return a.location == b.location && a.longitude == b.longitude && a.latitude == b.latitude && a.zone == b.zone &&
           a.twilight == b.twilight;
}

void CheckRoundTrip(const Settings& read, const std::filesystem::path& file) {
    SaveSettings(file, read);
    const std::optional<Settings> again = ReadSettings(file);
    Check(again.has_value());
    const Settings expected{QuotesAsApostrophes(read.location), QuotesAsApostrophes(read.longitude),
                            QuotesAsApostrophes(read.latitude), QuotesAsApostrophes(read.zone),
                            QuotesAsApostrophes(read.twilight)};
    Check(SameTexts(*again, expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::ScratchFile(kSettingsFileName);
    fuzz::WriteInput(file, data, size);
    const std::optional<Settings> read = ReadSettings(file);
    if (read) CheckRoundTrip(*read, file);
    return 0;
}
