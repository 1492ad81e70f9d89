/*
 * Registers the two chart options, checks their texts, and for a run that names a chart file loads
 * the writer module at run time and calls it. Neither draw function does anything without a path;
 * with one, each builds a job of pointers to plan data, the path and the size. WriteChart then
 * finds the entry point by its symbol and passes it the job, which has to stay alive until that
 * call returns. A module that cannot be loaded and a chart that cannot be written both surface as
 * ChartWriteError.
 */
#include "cli/night_chart_option.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <string>
#include <vector>

#include "install/install_layout.hpp"

namespace orrivane {

namespace {

// A side of a chart in pixels, a whole number from smallest to the largest side.
std::optional<int> ReadSide(std::string_view text, int smallest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "700px" stops at "p". An empty text or one too large for
    // an int sets the error, and "-5" parses but falls below the smallest side.
    if (error != std::errc() || end != text.data() + text.size() || value < smallest ||
        value > chart::kLargestChartSidePx) {
        return std::nullopt;
    }
    return value;
}

// The module's entry point `symbol` from the first candidate that loads.
// The module stays loaded for the rest of the run: the Qt libraries it
// brought in are not made to unload under their own exit handlers.
void* LoadWriter(const std::filesystem::path& executableDir, const char* symbol) {
    // Each failed candidate overwrites the reason, so the final message tells of the last one
    // tried; this text survives only when no candidate exists.
    std::string reason = "not found beside the tool";
    for (const std::filesystem::path& candidate : ModuleCandidates(executableDir, chart::kChartWriterModuleName)) {
        if (!std::filesystem::exists(candidate)) continue;
        // RTLD_NOW resolves the module's functions at once, so one that is missing fails here,
        // where the next candidate can be tried, and not in the middle of drawing.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            // Copied at once, because a later dl call may replace the text.
            reason = dlerror();
            continue;
        }
        if (void* entry = dlsym(module, symbol)) return entry;
        reason = candidate.string() + " has no chart writer";
    }
    throw ChartWriteError(std::string("the chart writer ") + chart::kChartWriterModuleName +
                          " cannot be loaded: " + reason);
}

// Loads the module from the first candidate that exists and has it write the
// job's chart.  Throws ChartWriteError when the module cannot be loaded or
// the file cannot be written; no file is then left behind.
template <typename Function, typename Job>
void WriteChart(const char* symbol, const Job& job, const std::filesystem::path& executableDir) {
    // The cast is unchecked: Function must be the type the module defines under this symbol, so
    // each caller has to name the two as a pair.
    const auto write = reinterpret_cast<Function>(LoadWriter(executableDir, symbol));
    std::string reason;
    if (!write(&job, &reason)) throw ChartWriteError("cannot write " + job.path + ": " + reason);
}

// The size the options give, or the default.
ChartSize SizeOf(const NightChartOptions& options) {
    return options.size ? ParseChartSize(*options.size).value_or(ChartSize{}) : ChartSize{};
}

}  // namespace

std::optional<ChartSize> ParseChartSize(std::string_view text) {
    // Splits at the first lower-case "x": "1200x700" gives 1200 and 700, while "1200x700x2" leaves
    // "700x2" as the height, which ReadSide refuses.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ReadSide(text.substr(0, x), chart::kSmallestChartWidthPx);
    const std::optional<int> height = ReadSide(text.substr(x + 1), chart::kSmallestChartHeightPx);
    if (!width || !height) return std::nullopt;
    return ChartSize{*width, *height};
}

void AddNightChartOptions(CLI::App& night, NightChartOptions& options) {
    night.add_option("--chart", options.path, "Also draw the chart into FILE.png or FILE.svg")
        ->type_name("FILE")
        ->check([](const std::string& path) -> std::string {
            // Compares from the last character backwards and lowers only the path's side, so
            // "NIGHT.PNG" passes; a suffix given here must itself be in lower case.
            const auto endsWith = [&path](std::string_view suffix) {
                return path.size() >= suffix.size() &&
                       std::equal(suffix.rbegin(), suffix.rend(), path.rbegin(),
                                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
            };
            return endsWith(".png") || endsWith(".svg") ? "" : "the chart's name must end in .png or .svg";
        });
    const std::string defaultSize =
        std::to_string(chart::kDefaultChartWidthPx) + "x" + std::to_string(chart::kDefaultChartHeightPx);
    const std::string smallest =
        std::to_string(chart::kSmallestChartWidthPx) + "x" + std::to_string(chart::kSmallestChartHeightPx);
    const std::string largest =
        std::to_string(chart::kLargestChartSidePx) + "x" + std::to_string(chart::kLargestChartSidePx);
    const std::string wrongSize = "takes WIDTHxHEIGHT from " + smallest + " to " + largest +
                                  " pixels (the smallest chart that can be drawn is " + smallest + ")";
    night.add_option("--chart-size", options.size, "The chart's size in pixels (default " + defaultSize + ")")
        ->type_name("WxH")
        ->check([wrongSize](const std::string& size) -> std::string { return ParseChartSize(size) ? "" : wrongSize; });
}

std::string NightChartExamples() {
    return "  The night's chart as a PNG image beside the summary, and as an SVG drawing of another size:\n"
           "    orrivane-calc night --site palomar --tz America/Los_Angeles --date 2024.0305 --time 22 "
           "--ra 5.3517 --dec -5.2328 --chart night.png\n"
           "    orrivane-calc night --site palomar --tz America/Los_Angeles --date 2024.0305 --time 22 "
           "--ra 5.3517 --dec -5.2328 --chart night.svg --chart-size 1600x900\n";
}

void DrawNightChartIfAsked(const NightChartOptions& options, const night::NightPlanner& planner,
                           const std::vector<std::size_t>& chosen, const std::filesystem::path& executableDir) {
    if (!options.path) return;
    const std::vector<std::size_t> charted = chart::ChartedTargets(chosen);
    const night::NightPlan plan = night::CollectNight(planner, charted);
    // The plan holds the charted targets alone, in drawing order.
    std::vector<std::size_t> drawn(charted.size());
    // Positions are renumbered to fit the reduced plan: charted targets 0, 2 and 5 of the request
    // become 0, 1 and 2 here.
    std::iota(drawn.begin(), drawn.end(), std::size_t{0});
    const ChartSize size = SizeOf(options);
    WriteChart<chart::WriteNightChartFunction>(
        chart::kWriteNightChartSymbol, chart::NightChartJob{&plan, drawn, *options.path, size.width, size.height},
        executableDir);
}

void DrawNightsChart(const NightChartOptions& options, const std::vector<night::CalendarNight>& nights,
                     const night::CalendarSettings& settings, const std::filesystem::path& executableDir) {
    if (!options.path) return;
    const ChartSize size = SizeOf(options);
    WriteChart<chart::WriteNightsChartFunction>(
        chart::kWriteNightsChartSymbol,
        chart::NightsChartJob{&nights, &settings, *options.path, size.width, size.height}, executableDir);
}

}  // namespace orrivane
