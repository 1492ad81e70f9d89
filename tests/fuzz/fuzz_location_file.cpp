// Fuzzes the loading of a location file.  A load either gives 1 to 1000
// sites and no message, or a message and no sites, the boundary file's
// refusal exactly when line 1 begins with "0,"; the folder of the file
// becomes the current folder; every site's numbers are finite (no NaN, no
// infinity); row 0 and the row after the last are the empty site.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "fuzz_input_file.hpp"
#include "locations/location_file.hpp"

namespace {

using orrivane::fuzz::Check;
using namespace orrivane;

constexpr const char* kFileName = "location.dat";

bool IsEmptySite(const Location& site) {
    return site.name.empty() && site.longitude == 0.0 && site.latitude == 0.0 && site.zone == 0.0;
}

void CheckSites(const LocationTable& table) {
    Check(!table.rows.empty() && table.rows.size() <= kLocationCapacity);
    for (const Location& site : table.rows) {
        Check(std::isfinite(site.longitude) && std::isfinite(site.latitude) && std::isfinite(site.zone));
    }
    Check(IsEmptySite(LocationRow(table, 0)));
    Check(IsEmptySite(LocationRow(table, static_cast<int>(table.rows.size()) + 1)));
    Check(&LocationRow(table, 1) == &table.rows.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::ScratchFile(kFileName);
    fuzz::WriteInput(file, data, size);

    // The load moves the process into the file's folder; the fuzzer's own
    // relative paths (its corpus, its artifacts) need the folder back.
    const std::filesystem::path started = std::filesystem::current_path();
    const LocationLoad load = LoadLocationFile(file.parent_path(), kFileName);
    Check(std::filesystem::current_path() == file.parent_path());
    std::filesystem::current_path(started);
    if (load.loaded) {
        Check(load.message.empty());
        CheckSites(load.table);
    } else {
        Check(!load.message.empty() && load.table.rows.empty());
        const bool boundaryMark = std::string_view(reinterpret_cast<const char*>(data), size).starts_with("0,");
        Check((load.message == kBoundaryFileRefusal) == boundaryMark);
    }
    return 0;
}
