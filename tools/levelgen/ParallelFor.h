#pragma once
// The level tool's one way to spread independent work over threads.
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace LevelGen {

// Runs fn(i) for i in [0, n) over the given threads (the caller's included); each i is handled
// exactly once.
template <typename Fn>
void ParallelFor(size_t n, int threads, Fn&& fn) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < n; i = next++) fn(i);
    };
    std::vector<std::jthread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    pool.clear();  // joins
}

}  // namespace LevelGen
