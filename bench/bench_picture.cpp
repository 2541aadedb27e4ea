#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Compositor.h"
#include "content/Image.h"
#include "content/PictureMeshBuilder.h"

// A picture made ready to draw on a 1334 x 750 screen at the closest zoom (2 world units on 750
// pixels, 375 pixels a unit): from its data to the mesh the renderer takes, against decoding the same
// picture from a PNG of that resolution. The busiest picture (the last of the play order) is used.
namespace {

constexpr int kPicture = 64;
constexpr float kClosestPixelsPerUnit = 750.f / 2.f;

struct Fixture {
    content::Atlas atlas;
    std::string data;
    std::vector<uint8_t> png;

    Fixture() {
        std::string error;
        const std::string dir = QUILLORY_CONTENT_DIR;
        if (!atlas.load(dir + "/atlas/atlas.json", error)) throw std::runtime_error(error);
        std::ifstream in(content::compositionPath(dir, kPicture));
        std::stringstream text;
        text << in.rdbuf();
        data = text.str();
        content::Composition picture;
        if (!content::parseComposition(data, picture, error)) throw std::runtime_error(error);
        std::vector<content::Image> pages(atlas.pages().size());
        for (size_t p = 0; p < pages.size(); ++p)
            if (!content::loadPng(dir + "/atlas/" + atlas.pages()[p].file, pages[p], error))
                throw std::runtime_error(error);
        std::vector<int> owners;
        const content::PictureMesh mesh = content::buildPictureMesh(picture, atlas, nullptr, &owners);
        png = content::encodePng(content::composePicture(mesh, pages, kClosestPixelsPerUnit, owners).image);
    }
    static const Fixture& get() {
        static const Fixture f;
        return f;
    }
};

void BM_PictureFromData(benchmark::State& state) {
    const Fixture& f = Fixture::get();
    for (auto _ : state) {
        content::Composition picture;
        std::string error;
        content::parseComposition(f.data, picture, error);
        content::PictureMesh mesh = content::buildPictureMesh(picture, f.atlas);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}
BENCHMARK(BM_PictureFromData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PictureFromPng(benchmark::State& state) {
    const Fixture& f = Fixture::get();
    state.counters["png_bytes"] = double(f.png.size());
    for (auto _ : state) {
        content::Image image;
        content::decodePng(f.png, image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_PictureFromPng)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
