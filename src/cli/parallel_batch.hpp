// Batch mode on several threads: the rows of a CSV file run on worker
// threads while one thread reads and another writes.
#pragma once

#include <istream>
#include <ostream>

#include "cli/batch.hpp"

namespace orrivane {

// The most worker threads a batch takes.
inline constexpr unsigned kMostBatchJobs = 256;

// RunBatch with the rows run on `jobs` worker threads (1 to kMostBatchJobs).
// The calling thread takes the rows' text as it stands in the file and
// hands it out in blocks, which the workers cut into rows and run; a writer
// thread writes the blocks' records in the input's order as they are done.
// At most 16 blocks a worker are in flight, each of at most 128 rows, and
// at most 8 MiB of their text, so memory does not grow with the number of
// rows.  The output, the refused count and the exceptions are those of
// RunBatch: a failed write (OutputFailure) stops the reading and
// the running, and the rows before a row that throws, or before an exception
// of the reading, are all run and written first.
long long RunBatchInParallel(std::istream& in, std::ostream& out, const BatchSettings& settings, unsigned jobs);

}  // namespace orrivane
