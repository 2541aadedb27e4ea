// quillory_synth SCENE.json OUTDIR: writes OUTDIR/<clip>.wav for every clip the scene's sound sources
// name, each exactly as long as the scene says (16-bit mono PCM, 44100 Hz). Same input, same bytes:
// the clips are rendered side by side, but each from its own seeds alone.
#include <cstdio>
#include <filesystem>
#include <future>

#include "Level.h"
#include "Recipes.h"
#include "SceneClips.h"

namespace {

// Empty when the clip was written, else what went wrong.
std::string make(const synth::SceneClip& clip, const std::filesystem::path& outDir) {
    const synth::Recipe* recipe = synth::recipeFor(clip.name);
    if (!recipe) return "no sound is made for clip " + clip.name;
    if (clip.loop != (recipe->kind == synth::Kind::Loop))
        return "clip " + clip.name + (clip.loop ? " loops in the scene but is made as a one-shot"
                                                : " is a one-shot in the scene but is made as a loop");
    const std::filesystem::path path = audio::clipFile(outDir.string(), clip.name);
    if (path.empty()) return "clip name " + clip.name + " is not a plain name";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!audio::writeWavFile(path.string(), synth::normalise(recipe->render(clip.length), recipe->kind)))
        return "cannot write " + path.string();
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory_synth SCENE.json OUTDIR\n");
        return 2;
    }
    std::string error;
    const auto clips = synth::readSceneClips(argv[1], error);
    if (!clips) {
        std::fprintf(stderr, "quillory_synth: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::future<std::string>> jobs;
    for (const auto& clip : *clips) jobs.push_back(std::async(std::launch::async, make, clip, argv[2]));
    int status = 0;
    for (auto& job : jobs)
        if (const std::string failure = job.get(); !failure.empty()) {
            std::fprintf(stderr, "quillory_synth: %s\n", failure.c_str());
            status = 1;
        }
    return status;
}
