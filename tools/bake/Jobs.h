#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bake {

// Runs job(0) to job(count - 1) on up to `threads` threads. A job that throws does not stop the others:
// the messages come back in job order.
std::vector<std::string> RunJobs(size_t count, int threads, const std::function<void(size_t)>& job);

} // namespace bake
