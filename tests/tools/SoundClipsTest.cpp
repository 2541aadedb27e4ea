// The clips the build synthesised: one for every sound source of the scene, as long as the source
// says, heard, level-matched, looping without a jump, and the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "Level.h"
#include "engine/Audio.h"
#include "audio/Wav.h"
#include "runtime/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

// One distinct clip name of the scene. The length and loop flag come from the audio source and the
// PCM from the built file, so the tests can hold one against the other.
struct Clip {
    std::string name;
    float length;
    bool loop;
    audio::PcmClip pcm;
    std::vector<double> samples;  // -1..1
};

// The clips of the scene as the game builds it, each with its file.
const std::vector<Clip>& clips() {
    // Built on the first call and kept for the whole process, so the game is started once however
    // many tests ask for the clips.
    static const std::vector<Clip> all = [] {
        runtime::HeadlessGame app;
        app.start();
        std::map<std::string, Clip> byName;
        // Sources that share a clip name give one entry, with the length and loop flag of the
        // first one met.
        for (const auto& o : app.engine().scene.objects())
            if (const auto* s = o->get<platform::AudioSource>(); s && !byName.count(s->clip)) {
                std::string error;
                auto pcm = audio::readWavFile(audio::clipFile(QUILLORY_SOUNDS_DIR, s->clip), error);
                // A file that cannot be read leaves a clip with rate 0 and no samples, not a gap
                // in the list, so the length test can report it by name.
                Clip c{s->clip, s->length, s->loop, pcm.value_or(audio::PcmClip{0, {}}), {}};
                // Dividing by 32768 takes -32768 to exactly -1 and 32767 to just under 1.
                for (int16_t v : c.pcm.samples) c.samples.push_back(v / 32768.0);
                byName.emplace(s->clip, std::move(c));
            }
        std::vector<Clip> out;
        for (auto& [name, c] : byName) out.push_back(std::move(c));
        return out;
    }();
    return all;
}

synth::Kind kindOf(const Clip& c) { return c.loop ? synth::Kind::Loop : synth::Kind::Effect; }

// Gives an empty vector when the file cannot be opened, so callers check for that before they
// compare.
std::vector<uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The q-quantile of |x[i+1] - x[i]| (order 1) or |x[i+1] - 2x[i] + x[i-1]| (order 2) inside a clip.
double stepQuantile(const std::vector<double>& x, int order, double q) {
    std::vector<double> d;
    // Both orders run over the same inner samples, so n samples give n - 2 values. The clip needs
    // at least three.
    for (size_t i = 1; i + 1 < x.size(); ++i)
        d.push_back(order == 1 ? std::abs(x[i + 1] - x[i]) : std::abs(x[i + 1] - 2 * x[i] + x[i - 1]));
    // For one second at 44100 samples there are 44098 values, and q = 0.999 picks index 44052,
    // leaving 45 at or above it.
    const size_t k = size_t(q * double(d.size() - 1));
    std::nth_element(d.begin(), d.begin() + long(k), d.end());
    return d[k];
}

TEST(SoundClips, EverySourceOfTheSceneHasAMonoClipOfItsStatedLength) {
    // Without this, an empty clip list would let the loop below pass with nothing checked.
    ASSERT_GE(clips().size(), 16u);
    for (const Clip& c : clips()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.samples.empty()) << "no file " << audio::clipFile(QUILLORY_SOUNDS_DIR, c.name);
        EXPECT_EQ(c.pcm.sampleRate, 44100);
        EXPECT_NEAR(c.pcm.seconds(), c.length, 1.0 / 44100);
    }
}

TEST(SoundClips, EachIsHeardAndNoneClips) {
    for (const Clip& c : clips()) {
        SCOPED_TRACE(c.name);
        double peak = 0;
        for (double v : c.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(synth::loudness(c.samples, kindOf(c)), -30);
        EXPECT_LT(peak, 0.95);
    }
}

TEST(SoundClips, LevelsMatchWithinEachKind) {
    for (synth::Kind kind : {synth::Kind::Loop, synth::Kind::Effect}) {
        // Both start beyond the levels expected, so the first clip of the kind replaces them.
        double low = 0, high = -200;
        for (const Clip& c : clips())
            if (kindOf(c) == kind) {
                const double l = synth::loudness(c.samples, kind);
                low = std::min(low, l);
                high = std::max(high, l);
            }
        EXPECT_LT(high - low, 1.0) << (kind == synth::Kind::Loop ? "loops" : "effects");
    }
}

TEST(SoundClips, LoopsRunOnFromTheirEndIntoTheirStartWithoutAJump) {
    for (const Clip& c : clips()) {
        if (!c.loop || c.samples.size() < 4) continue;
        SCOPED_TRACE(c.name);
        const auto& x = c.samples;
        const size_t n = x.size();
        // The step over the seam is judged against the clip's own steps, so a noisy loop may have
        // a larger one than a smooth loop.
        EXPECT_LE(std::abs(x[0] - x[n - 1]), stepQuantile(x, 1, 0.999));
        // The seam can also show as a kink without a jump, so the bend is checked at the last
        // sample and then at the first.
        EXPECT_LE(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), stepQuantile(x, 2, 0.999));
        EXPECT_LE(std::abs(x[1] - 2 * x[0] + x[n - 1]), stepQuantile(x, 2, 0.999));
    }
}

TEST(SoundClips, OneShotsStartAndEndAtRest) {
    for (const Clip& c : clips()) {
        if (c.loop || c.samples.empty()) continue;
        SCOPED_TRACE(c.name);
        // 0.002 of full scale is about 65 of the 32768 steps of a 16-bit sample.
        EXPECT_LT(std::abs(c.samples.front()), 0.002);
        EXPECT_LT(std::abs(c.samples.back()), 0.002);
        // Faded out, not cut: the last 20 ms are far below the loudest moment.
        const std::vector<double> tail(c.samples.end() - 882, c.samples.end());
        // The tail's 882 samples are 20 ms at 44100 a second, so the clip must hold at least that
        // many.
        EXPECT_LT(synth::loudness(tail, synth::Kind::Loop), synth::loudness(c.samples, synth::Kind::Effect) - 30);
    }
}

TEST(SoundClips, TheSynthesiserMakesTheSameBytesAgain) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("quillory-synth-again-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // The quotes keep a path with spaces as one argument to the shell.
    const std::string command =
        std::string("'") + QUILLORY_SYNTH + "' '" + QUILLORY_DATA_DIR + "/scene.json' '" + dir.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const Clip& c : clips()) {
        SCOPED_TRACE(c.name);
        const auto again = bytesOf(audio::clipFile(dir.string(), c.name));
        // Two missing files would compare equal, so the new one must hold something first.
        ASSERT_FALSE(again.empty());
        EXPECT_TRUE(again == bytesOf(audio::clipFile(QUILLORY_SOUNDS_DIR, c.name)));
    }
    fs::remove_all(dir);
}

// Scenes the synthesiser must refuse, naming the clip.
struct Refusal {
    const char* clip;
    bool loop;
    // Needs to appear somewhere in the error output, not to be the whole of it.
    const char* says;
};

TEST(SoundClips, TheSynthesiserRefusesAClipItCannotMakeAsTheSceneWantsIt) {
    const Refusal cases[] = {
        {"sfx/trumpet", false, "no sound is made for clip sfx/trumpet"},
        {"sfx/coin", true, "clip sfx/coin loops in the scene but is made as a one-shot"},
        {"music/menu", false, "clip music/menu is a one-shot in the scene but is made as a loop"},
        {"../outside", false, "../outside"},
    };
    const fs::path dir = fs::temp_directory_path() / ("quillory-synth-refusal-" + std::to_string(getpid()));
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.clip);
        // Each case starts from an empty folder, so no message or clip of the case before can
        // decide its result.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const nlohmann::json scene = {{"objects",
                                       {{{"name", "s"},
                                         {"components",
                                          {{{"type", "AudioSource"}, {"clip", r.clip}, {"loop", r.loop}, {"length", 1.0}}}}}}}};
        // The unnamed stream closes at the end of this statement, so the scene is fully written
        // before the command reads it.
        std::ofstream(dir / "scene.json") << scene.dump();
        const std::string command = std::string("'") + QUILLORY_SYNTH + "' '" + (dir / "scene.json").string() + "' '" +
                                    (dir / "out").string() + "' 2>'" + (dir / "err.txt").string() + "'";
        EXPECT_NE(std::system(command.c_str()), 0);
        std::ifstream err(dir / "err.txt");
        const std::string said{std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()};
        EXPECT_NE(said.find(r.says), std::string::npos) << said;
        // Climbs out of the output folder to where the name ../outside would lead.
        EXPECT_FALSE(fs::exists(dir / "out" / ".." / "outside.wav"));
    }
    fs::remove_all(dir);
}

TEST(Fonts, TheBuildCarriesQuicksandWithItsLicence) {
    const fs::path dir = QUILLORY_FONTS_DIR;
    for (const char* font : {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"}) {
        const auto bytes = bytesOf(dir / font);
        // Stops here on a missing or tiny file, since the next check takes the first four bytes.
        ASSERT_GT(bytes.size(), 4u) << font;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{0, 1, 0, 0})) << font;
    }
    const auto licence = bytesOf(dir / "OFL.txt");
    // A missing licence reads as empty text and fails here too.
    EXPECT_NE(std::string(licence.begin(), licence.end()).find("SIL Open Font License"), std::string::npos);
}

}  // namespace
