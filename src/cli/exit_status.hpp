// The exit statuses of orrivane-calc and its night subcommand, beside 0
// for success.
#pragma once

namespace orrivane {

// A run or a batch row refused, the output or the chart not written, or a
// fault of the tool itself.
inline constexpr int kExitFailure = 1;
// A usage error: an option, its value or a file it names that the tool
// cannot take.
inline constexpr int kExitUsage = 2;

}  // namespace orrivane
