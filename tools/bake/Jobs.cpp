/*
 * Hands out job numbers from one atomic counter to several threads, with the calling thread as one
 * of them. Each job writes only its own error slot, so no lock is needed.
 */
#include "bake/Jobs.h"

#include <atomic>
#include <thread>

namespace bake {

std::vector<std::string> RunJobs(size_t count, int threads, const std::function<void(size_t)>& job)
{
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (const std::exception& error) {
                errors[i] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // Counts from 1 because the caller works too: 4 threads and 2 jobs start one worker.
        for (int i = 1; i < threads && static_cast<size_t>(i) < count; ++i)
            workers.emplace_back(work);
        work();
    }
    // The block above has joined all workers, so the slots can be read. Jobs that succeeded left
    // theirs empty.
    std::erase(errors, "");
    return errors;
}

} // namespace bake
