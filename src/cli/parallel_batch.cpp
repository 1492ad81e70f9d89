#include "cli/parallel_batch.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <istream>
#include <mutex>
#include <streambuf>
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
// A block takes no more rows once its text holds this many bytes.
constexpr std::size_t kBytesPerBlock = 256 * 1024;
// Blocks per worker.  The blocks are written in the file's order, so a
// worker that the system holds back for a few time slices holds back the
// writer and the reader too, once the blocks behind its own are all run;
// on a machine busy with other work, 16 blocks a worker let the others run
// on through such a pause where two stopped them (1M rows in 1.8 s instead
// of about 4 s beside 20 other busy threads).
constexpr std::size_t kBlocksPerWorker = 16;
// The most text of the blocks in flight, so that a file of long rows (up to
// the longest line each) does not fill all the blocks: the reader waits
// with more than this handed out and not yet written.
constexpr std::size_t kMostTextInFlight = 8 * 1024 * 1024;

// A block of consecutive rows: their text as it stands in the file, taken
// by the reader, cut into rows and run by one worker, and written by the
// writer; blocks are reused, so their buffers keep their size.
struct RowBlock {
    std::string text;           // whole records of the file, blank lines among them
    long long firstNumber = 0;  // the row number of the first of them
    BatchRow row;               // the row being run
    std::string records;        // the output of the rows, in order
    long long refused = 0;
    std::exception_ptr failure;  // what a row threw; records hold the rows before it
    bool done = false;           // run, ready to be written
};

// The blocks and the hand-overs between reader, workers and writer, under
// one lock.  A fixed set of blocks and the text they may hold bound the rows
// in flight: the reader waits for a free block when all are read, running or
// waiting to be written, or when they hold kMostTextInFlight.  The free
// block written last is filled first, while it is still in the caches.
// Each of the three waits on a condition of its own, so that a hand-over
// wakes only a thread that can take it.
class BlockPipeline {
public:
    explicit BlockPipeline(std::size_t blockCount) : blocks_(blockCount) {
        for (RowBlock& block : blocks_) free_.push_back(&block);
    }

    // Reader: a free block to fill, waiting for one; nullptr once stopped.
    RowBlock* TakeFree() {
        return TakeFirst(free_, freeBlock_,
                         [&] { return !free_.empty() && (textInFlight_ < kMostTextInFlight || inOrder_.empty()); });
    }

    // Reader: a filled block, queued for the workers and for the writer in
    // the order it was read.
    void HandOut(RowBlock* block) {
        const std::lock_guard lock(mutex_);
        block->done = false;
        textInFlight_ += block->text.size();
        work_.push_back(block);
        inOrder_.push_back(block);
        workBlock_.notify_one();
    }

    // Reader: no more blocks will be handed out.
    void FinishReading() {
        const std::lock_guard lock(mutex_);
        readingDone_ = true;
        workBlock_.notify_all();
        runBlock_.notify_all();
    }

    // Worker: the next block to run; nullptr when no more will come.
    RowBlock* TakeWork() {
        return TakeFirst(work_, workBlock_, [&] { return readingDone_ || !work_.empty(); });
    }

    // Worker: the block's rows are run.
    void MarkDone(RowBlock* block) {
        const std::lock_guard lock(mutex_);
        block->done = true;
        if (block == inOrder_.front()) runBlock_.notify_one();
    }

    // Writer: the oldest block handed out, once it is run; nullptr after
    // the last block, or once stopped.
    RowBlock* TakeNextInOrder() {
        return TakeFirst(inOrder_, runBlock_, [&] {
            return (!inOrder_.empty() && inOrder_.front()->done) || (readingDone_ && inOrder_.empty());
        });
    }

    // Writer: the block is written and may be filled again.
    void Release(RowBlock* block) {
        const std::lock_guard lock(mutex_);
        textInFlight_ -= block->text.size();
        free_.push_front(block);
        freeBlock_.notify_one();
    }

    // Any thread: ends reading, running and writing; keeps the first failure.
    void Stop(std::exception_ptr failure) {
        const std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::move(failure);
        stopped_ = true;
        freeBlock_.notify_all();
        workBlock_.notify_all();
        runBlock_.notify_all();
    }

    std::exception_ptr Failure() {
        const std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    // Waits on `changed` until ready() holds (under the lock) or everything
    // is stopped, then takes the first block of queue; nullptr when stopped
    // or when queue is empty.
    template <typename Ready>
    RowBlock* TakeFirst(std::deque<RowBlock*>& queue, std::condition_variable& changed, Ready ready) {
        std::unique_lock lock(mutex_);
        changed.wait(lock, [&] { return stopped_ || ready(); });
        if (stopped_ || queue.empty()) return nullptr;
        RowBlock* block = queue.front();
        queue.pop_front();
        return block;
    }

    std::vector<RowBlock> blocks_;
    std::mutex mutex_;
    std::condition_variable freeBlock_;  // a block was freed: for the reader
    std::condition_variable workBlock_;  // a block was handed out: for a worker
    std::condition_variable runBlock_;   // the oldest block is run: for the writer
    std::deque<RowBlock*> free_;
    std::deque<RowBlock*> work_;     // read, waiting for a worker
    std::deque<RowBlock*> inOrder_;  // read, not yet written, in input order
    std::size_t textInFlight_ = 0;   // the text of the blocks handed out and not yet written
    bool readingDone_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

// Takes the text of the next records into block, until it holds
// kRowsPerBlock records or kBytesPerBlock bytes, or the records end, and
// counts them in the row numbers.  The characters are only told apart into
// records here; the worker makes their fields.
void FillBlock(BatchReading& reading, RowBlock& block) {
    block.text.clear();
    block.firstNumber = reading.lastNumber + 1;
    const CsvRecords taken = reading.csv.TakeRecords(block.text, kRowsPerBlock, kBytesPerBlock);
    reading.lastNumber += static_cast<long long>(taken.count);
    reading.ended = taken.last;
}

// A stream buffer that reads a block's text in place.
class BlockTextBuffer : public std::streambuf {
public:
    explicit BlockTextBuffer(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
};

// Reads the rows of a block from its text, numbered from its first, and
// runs them; a row that throws ends the block, and the failure is kept for
// the writer, which stops the batch there.
void RunBlock(const BatchPlan& plan, RowBlock& block) {
    block.records.clear();
    block.refused = 0;
    block.failure = nullptr;
    try {
        BlockTextBuffer buffer(block.text);
        std::istream in(&buffer);
        BatchReading reading(in);
        reading.lastNumber = block.firstNumber - 1;
        while (ReadBatchRow(reading, block.row)) {
            if (RunBatchRow(plan, block.row, block.records)) ++block.refused;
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
std::exception_ptr ReadBlocks(BlockPipeline& pipeline, BatchReading& reading) {
    RowBlock* block = nullptr;
    std::exception_ptr failure;
    try {
        while ((block = pipeline.TakeFree()) != nullptr) {
            FillBlock(reading, *block);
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
    BatchReading reading(in);
    BatchPlan plan{{}, settings, BatchSites(settings.siteFile), {}, {}};
    StartBatch(reading, out, plan);
    // The blocks of the workers, plus the one being read and the one being written.
    BlockPipeline pipeline(kBlocksPerWorker * static_cast<std::size_t>(jobs) + 2);
    long long refused = 0;
    std::exception_ptr readFailure;
    {
        std::vector<std::jthread> workers;
        std::jthread writer;
        try {
            for (unsigned i = 0; i < jobs; ++i) workers.emplace_back(RunBlocks, std::ref(pipeline), std::cref(plan));
            writer = std::jthread(WriteBlocks, std::ref(pipeline), std::ref(out), std::ref(refused));
            readFailure = ReadBlocks(pipeline, reading);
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
