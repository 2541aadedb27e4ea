// The clips as the game ships and plays them: Ogg Vorbis made from the synthesiser's WAV masters,
// decoded by the game to the same length and rate, sounding like the master, much smaller.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "audio/Vorbis.h"
#include "audio/Wav.h"

namespace fs = std::filesystem;

TEST(SoundVorbis, EveryClipDecodesToItsMastersLengthAndSoundsLikeIt) {
    int clips = 0;
    uintmax_t wavBytes = 0, oggBytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(QUILLORY_SOUNDS_DIR)) {
        if (entry.path().extension() != ".wav") continue;
        ++clips;
        fs::path ogg = entry.path();
        ogg.replace_extension(".ogg");
        SCOPED_TRACE(ogg.string());
        std::string error;
        const auto master = audio::readWavFile(entry.path().string(), error);
        ASSERT_TRUE(master) << error;
        const auto played = audio::readVorbisFile(ogg.string(), error);
        ASSERT_TRUE(played) << error;
        EXPECT_EQ(played->sampleRate, master->sampleRate);
        ASSERT_EQ(played->samples.size(), master->samples.size());
        double signal = 0, decoded = 0, noise = 0;
        for (size_t i = 0; i < master->samples.size(); ++i) {
            const double m = master->samples[i], p = played->samples[i];
            signal += m * m;
            decoded += p * p;
            noise += (p - m) * (p - m);
        }
        // Lossy, but in step with the master and as loud: the difference stays under a quarter of
        // its energy (noisy effects such as the pencil's scribble are coded as noise, not wave for
        // wave), where a clip shifted by a frame or decoded wrong comes out near twice it.
        EXPECT_LT(noise, signal / 4) << "signal " << signal << " noise " << noise;
        EXPECT_NEAR(decoded / signal, 1.0, 0.2);
        wavBytes += fs::file_size(entry.path());
        oggBytes += fs::file_size(ogg);
    }
    EXPECT_GT(clips, 10);
    EXPECT_LT(oggBytes * 8, wavBytes) << "the shipped sounds are not much smaller than their masters";
}

TEST(SoundVorbis, AFileThatIsNotAVorbisStreamIsAnErrorThatSaysWhy) {
    const auto dir = fs::temp_directory_path() / ("quillory-vorbis-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "empty.ogg").flush();
    std::ofstream(dir / "text.ogg") << "OggS but nothing after";
    std::string wav;
    {
        std::ifstream in(std::string(QUILLORY_SOUNDS_DIR) + "/sfx/click.wav", std::ios::binary);
        wav.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(dir / "wave.ogg", std::ios::binary) << wav;
    const struct {
        const char* file;
        const char* says;
    } cases[] = {{"missing.ogg", "cannot be read"}, {"empty.ogg", "not an Ogg Vorbis stream"},
                 {"text.ogg", "not an Ogg Vorbis stream"}, {"wave.ogg", "not an Ogg Vorbis stream"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(audio::readVorbisFile((dir / c.file).string(), error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
        EXPECT_NE(error.find(c.file), std::string::npos) << c.file << ": " << error;
    }
    fs::remove_all(dir);
}
