#pragma once
#include <string>
#include <vector>

#include "AtlasPacker.h"
#include "IconSet.h"

namespace tools {

// Rasterises icons as prop sprites ("props/<icon>"): pixelsPerUnit pixels for the icon's 1 x 1
// world-unit box, trimmed to the opaque pixels with the pivot kept at the box centre. Uses every core;
// the result follows the order of names. False, with the reason in error, when one does not draw.
bool rasteriseIcons(const IconSet& icons, const std::vector<std::string>& names, int pixelsPerUnit,
                    std::vector<PackItem>& out, std::string& error);

// Runs job(i) for i in 0..count-1 on every core.
template <typename Job>
void parallelFor(size_t count, Job job);

}  // namespace tools

#include <thread>

template <typename Job>
void tools::parallelFor(size_t count, Job job) {
    const size_t workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers && w < count; ++w)
        threads.emplace_back([&, w] {
            for (size_t i = w; i < count; i += workers) job(i);
        });
    for (auto& t : threads) t.join();
}
