// Work cut into numbered chunks run on worker threads, its results handed
// on in the chunks' order: what the calendar of nights runs on --jobs
// threads.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace orrivane {

// Runs produce(0) .. produce(count - 1) on `jobs` worker threads (jobs 1
// runs them on the calling thread) and hands each result to `consume` on
// the calling thread in the chunks' order, as soon as it and every chunk
// before it are done.  At most twice `jobs` chunks are done or running
// ahead of the one consumed, so memory does not grow with `count`.  An
// exception of a produce or a consume stops the work; the chunks before it
// are consumed first and it is thrown again here.
template <typename Result>
void RunChunksInOrder(std::size_t count, unsigned jobs, const std::function<Result(std::size_t)>& produce,
                      const std::function<void(Result&&)>& consume) {
    if (jobs <= 1) {
        for (std::size_t i = 0; i < count; ++i) consume(produce(i));
        return;
    }
    const std::size_t ahead = 2 * static_cast<std::size_t>(jobs);
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::size_t, std::pair<std::optional<Result>, std::exception_ptr>> done;
    std::size_t next = 0;      // the next chunk to hand to a worker
    std::size_t consumed = 0;  // chunks consumed so far
    bool stopped = false;
    const auto work = [&] {
        for (;;) {
            std::size_t chunk = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopped || next >= count || next < consumed + ahead; });
                if (stopped || next >= count) return;
                chunk = next++;
            }
            std::optional<Result> result;
            std::exception_ptr failure;
            try {
                result.emplace(produce(chunk));
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            done[chunk] = {std::move(result), failure};
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j) workers.emplace_back(work);
    std::exception_ptr failure;
    while (consumed < count && !failure) {
        std::optional<Result> result;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return done.count(consumed) != 0; });
            auto entry = std::move(done.at(consumed));
            done.erase(consumed);
            if (entry.second) {
                failure = entry.second;
                break;
            }
            result = std::move(entry.first);
        }
        try {
            consume(std::move(*result));
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        ++consumed;
        changed.notify_all();
    }
    {
        const std::lock_guard lock(mutex);
        stopped = true;
        changed.notify_all();
    }
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orrivane
