#include "cli/parallel_batch.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/checked_output.hpp"

namespace orrivane {

namespace {

// Rows per block: enough that handing a block over costs little beside
// running its rows, few enough that every worker gets blocks of a short file.
constexpr std::size_t kRowsPerBlock = 128;
// A block takes no more rows once its values hold this many bytes, so that
// a file of long rows (up to the longest line each) cannot make the blocks
// in flight hold more than a few times this per worker.
constexpr std::size_t kBytesPerBlock = 256 * 1024;

// A block of consecutive rows, read by the reader, run by one worker and
// written by the writer; blocks are reused, so their buffers keep their size.
struct RowBlock {
    std::size_t rowCount = 0;
    std::vector<BatchRow> rows = std::vector<BatchRow>(kRowsPerBlock);
    std::string records;  // the output of the rows, in order
    long long refused = 0;
    std::exception_ptr failure;  // what a row threw; records hold the rows before it
    bool done = false;           // run, ready to be written
};

// The blocks and the hand-overs between reader, workers and writer, under
// one lock.  A fixed set of blocks bounds the rows in flight: the reader
// waits for a free block when all are read, running or waiting to be written.
class BlockPipeline {
public:
    explicit BlockPipeline(std::size_t blockCount) : blocks_(blockCount) {
        for (RowBlock& block : blocks_) free_.push_back(&block);
    }

    // Reader: a free block to fill, waiting for one; nullptr once stopped.
    RowBlock* TakeFree() {
        return TakeFirst(free_, [&] { return !free_.empty(); });
    }

    // Reader: a filled block, queued for the workers and for the writer in
    // the order it was read.
    void HandOut(RowBlock* block) {
        const std::lock_guard lock(mutex_);
        block->done = false;
        work_.push_back(block);
        inOrder_.push_back(block);
        changed_.notify_all();
    }

    // Reader: no more blocks will be handed out.
    void FinishReading() {
        const std::lock_guard lock(mutex_);
        readingDone_ = true;
        changed_.notify_all();
    }

    // Worker: the next block to run; nullptr when no more will come.
    RowBlock* TakeWork() {
        return TakeFirst(work_, [&] { return readingDone_ || !work_.empty(); });
    }

    // Worker: the block's rows are run.
    void MarkDone(RowBlock* block) {
        const std::lock_guard lock(mutex_);
        block->done = true;
        changed_.notify_all();
    }

    // Writer: the oldest block handed out, once it is run; nullptr after
    // the last block, or once stopped.
    RowBlock* TakeNextInOrder() {
        return TakeFirst(inOrder_, [&] {
            return (!inOrder_.empty() && inOrder_.front()->done) || (readingDone_ && inOrder_.empty());
        });
    }

    // Writer: the block is written and may be filled again.
    void Release(RowBlock* block) {
        const std::lock_guard lock(mutex_);
        free_.push_back(block);
        changed_.notify_all();
    }

    // Any thread: ends reading, running and writing; keeps the first failure.
    void Stop(std::exception_ptr failure) {
        const std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::move(failure);
        stopped_ = true;
        changed_.notify_all();
    }

    std::exception_ptr Failure() {
        const std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    // Waits until ready() holds (under the lock) or everything is stopped,
    // then takes the first block of queue; nullptr when stopped or when
    // queue is empty.
    template <typename Ready>
    RowBlock* TakeFirst(std::deque<RowBlock*>& queue, Ready ready) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || ready(); });
        if (stopped_ || queue.empty()) return nullptr;
        RowBlock* block = queue.front();
        queue.pop_front();
        return block;
    }

    std::vector<RowBlock> blocks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RowBlock*> free_;
    std::deque<RowBlock*> work_;     // read, waiting for a worker
    std::deque<RowBlock*> inOrder_;  // read, not yet written, in input order
    bool readingDone_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

// The bytes of a row's values.
std::size_t ValueBytes(const BatchRow& row) {
    std::size_t bytes = 0;
    for (const std::string& value : row.values) bytes += value.size();
    return bytes;
}

// Reads rows into block until it holds kRowsPerBlock rows or
// kBytesPerBlock bytes of values, or the rows end.
void FillBlock(std::istream& in, BatchReading& reading, RowBlock& block) {
    block.rowCount = 0;
    std::size_t bytes = 0;
    while (block.rowCount < kRowsPerBlock && bytes < kBytesPerBlock &&
           ReadBatchRow(in, reading, block.rows[block.rowCount])) {
        bytes += ValueBytes(block.rows[block.rowCount]);
        ++block.rowCount;
    }
}

// Runs the rows of a block; a row that throws ends the block, and the
// failure is kept for the writer, which stops the batch there.
void RunBlock(const BatchPlan& plan, RowBlock& block) {
    block.records.clear();
    block.refused = 0;
    block.failure = nullptr;
    try {
        for (std::size_t i = 0; i < block.rowCount; ++i) {
            if (RunBatchRow(plan, block.rows[i], block.records)) ++block.refused;
        }
    } catch (...) {
        block.failure = std::current_exception();
    }
}

// Worker thread: runs blocks until none are left.
void RunBlocks(BlockPipeline& pipeline, const BatchPlan& plan) {
    while (RowBlock* block = pipeline.TakeWork()) {
        RunBlock(plan, *block);
        pipeline.MarkDone(block);
    }
}

// Writer thread: writes the blocks in input order, each write checked; a
// failed write (OutputFailure) or a row that threw stops everything, once
// the rows before it are written.  Adds up the refused rows written.
void WriteBlocks(BlockPipeline& pipeline, std::ostream& out, long long& refused) {
    try {
        while (RowBlock* block = pipeline.TakeNextInOrder()) {
            out.write(block->records.data(), static_cast<std::streamsize>(block->records.size()));
            CheckOutput(out);
            refused += block->refused;
            if (block->failure) std::rethrow_exception(block->failure);
            pipeline.Release(block);
        }
    } catch (...) {
        pipeline.Stop(std::current_exception());
    }
}

// The calling thread reads: fills free blocks and hands them out until the
// input ends.  A reading failure is returned after the rows read before it
// are handed out, so that they are run and written as with one thread.
std::exception_ptr ReadBlocks(BlockPipeline& pipeline, std::istream& in, BatchReading& reading) {
    RowBlock* block = nullptr;
    std::exception_ptr failure;
    try {
        while ((block = pipeline.TakeFree()) != nullptr) {
            FillBlock(in, reading, *block);
            const bool last = reading.ended;
            pipeline.HandOut(std::exchange(block, nullptr));
            if (last) break;
        }
    } catch (...) {
        failure = std::current_exception();
        if (block != nullptr) pipeline.HandOut(block);
    }
    pipeline.FinishReading();
    return failure;
}

}  // namespace

long long RunBatchInParallel(std::istream& in, std::ostream& out, const BatchSettings& settings, unsigned jobs) {
    BatchReading reading;
    BatchPlan plan{{}, settings, BatchSites(settings.siteFile), {}};
    StartBatch(in, out, reading, plan);
    // Per worker one block running and one waiting, plus the one being read
    // and the one being written.
    BlockPipeline pipeline(2 * static_cast<std::size_t>(jobs) + 2);
    long long refused = 0;
    std::exception_ptr readFailure;
    {
        std::vector<std::jthread> workers;
        std::jthread writer;
        try {
            for (unsigned i = 0; i < jobs; ++i) workers.emplace_back(RunBlocks, std::ref(pipeline), std::cref(plan));
            writer = std::jthread(WriteBlocks, std::ref(pipeline), std::ref(out), std::ref(refused));
            readFailure = ReadBlocks(pipeline, in, reading);
        } catch (...) {
            // A thread that could not be started: the others must not wait.
            pipeline.Stop(std::current_exception());
        }
    }  // the threads are joined here
    if (const std::exception_ptr failure = pipeline.Failure()) std::rethrow_exception(failure);
    if (readFailure) std::rethrow_exception(readFailure);
    return refused;
}

}  // namespace orrivane
