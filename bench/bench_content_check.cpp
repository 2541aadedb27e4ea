#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "content/Atlas.h"
#include "content/PictureCheck.h"
#include "content/PngCheck.h"

// What checking content costs the player: the interface's page decoded whole at every start, and a
// picture's data and prop pages checked each time it is played (the busiest picture).
namespace {

constexpr int kBusiestPicture = 64;

const content::Atlas& builtAtlas() {
    static const content::Atlas atlas = [] {
        content::Atlas a;
        std::string error;
        if (!a.load(std::string(QUILLORY_CONTENT_DIR) + "/atlas/atlas.json", error)) throw std::runtime_error(error);
        return a;
    }();
    return atlas;
}

void BM_InterfacePageDecodedWholeAtStart(benchmark::State& state) {
    const std::string page = std::string(QUILLORY_CONTENT_DIR) + "/atlas/ui-0.png";
    for (auto _ : state) benchmark::DoNotOptimize(content::pngProblem(page, content::PngDepth::Pixels));
}
BENCHMARK(BM_InterfacePageDecodedWholeAtStart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PictureCheckedWhenPlayed(benchmark::State& state) {
    const content::Atlas& atlas = builtAtlas();
    for (auto _ : state) benchmark::DoNotOptimize(content::pictureProblem(QUILLORY_CONTENT_DIR, atlas, kBusiestPicture));
}
BENCHMARK(BM_PictureCheckedWhenPlayed)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
